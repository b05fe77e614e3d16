#pragma once

// Driving the favourites program's windows as a user would, on a favourites file in a working
// folder.

#include "fixture.h"
#include "scripted.h"

#include "favourites/dlgaddkal.h"
#include "favourites/dlgaddpor.h"
#include "favourites/favorites.h"
#include "favourites/forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace favouritestest {

using namespace Qt::Literals::StringLiterals;

inline const QString favouritesFile = u"Data/kitchen_favorites.rec"_s;
inline const QString copyFile = u"TempCopy.mdb"_s;

// Writes the rows in one transaction, as the cookbook or another tool filling the file would.
inline void writeFavourites(const QString &folder, const QList<fixture::Recipe> &recipes)
{
    fixture::RawDb db(folder + u'/' + favouritesFile);
    db.exec(u"BEGIN"_s);
    for (const fixture::Recipe &r : recipes) {
        db.exec(u"INSERT INTO favorites (Name, Products, Burn, Kalorii, Porcii, Pictures, Kuhnia) "
                u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {r.name, r.products, r.burn, r.kalorii, r.porcii, r.pictures, r.kuhnia});
    }
    db.exec(u"COMMIT"_s);
}

inline QListWidget *list(QWidget *main)
{
    return main->findChild<QListWidget *>(u"NameListBox"_s);
}

inline QStringList listed(QWidget *main)
{
    QStringList names;
    for (int i = 0; i < list(main)->count(); ++i)
        names << list(main)->item(i)->text();
    return names;
}

inline void click(QWidget *window, const QString &button)
{
    auto *b = window->findChild<QAbstractButton *>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

// The user's click on a list row.
inline void pick(QWidget *main, int row)
{
    QListWidget *names = list(main);
    QVERIFY(row >= 0 && row < names->count());
    names->scrollToItem(names->item(row));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      names->visualItemRect(names->item(row)).center());
}

inline void pick(QWidget *main, const QString &name)
{
    pick(main, int(listed(main).indexOf(name)));
}

// What a field or label shows.
inline QString shown(QWidget *main, const QString &control)
{
    QWidget *w = main->findChild<QWidget *>(control);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        return memo->toPlainText();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return u"<no %1>"_s.arg(control);
}

inline QAction *menuItem(QWidget *main, const QString &name)
{
    return main->findChild<QMenu *>(u"PopupMenu"_s)->findChild<QAction *>(name);
}

// Opens the calories (N1) or portions (N3) dialog from the menu and confirms the typed text.
inline void change(obichalnik::Forms &forms, const QString &item, const QString &typed)
{
    menuItem(forms.Form1, item)->trigger();
    QWidget *dialog =
        item == u"N1"_s ? static_cast<QWidget *>(forms.Form7) : static_cast<QWidget *>(forms.Form13);
    QVERIFY(dialog->isVisible());
    dialog->findChild<QLineEdit *>(u"Edit1"_s)->setText(typed);
    click(dialog, u"Ok"_s);
}

} // namespace favouritestest
