/*
 * Helpers shared by the cuisine browser tests: they seed recipe rows into a file, open a cuisine
 * window from the main menu, and drive or read that window's controls by object name.
 */
#include "browserfixture.h"

#include "shell/artwidgets.h"
#include "yastovnik/kitchen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace browsertest {

void insertRecipes(const QString &file, const QString &table, const QList<fixture::Recipe> &recipes)
{
    fixture::RawDb db(file);
    // All inserts run in one transaction; the table name is put into the SQL text because
    // placeholders bind only values.
    db.exec(u"BEGIN"_s);
    for (const fixture::Recipe &r : recipes) {
        db.exec(u"INSERT INTO \"%1\" (Name, Products, Burn, Kalorii, Porcii, Pictures, Kuhnia) "
                u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s.arg(table),
                {r.name, r.products, r.burn, r.kalorii, r.porcii, r.pictures, r.kuhnia});
    }
    db.exec(u"COMMIT"_s);
}

// Every other field keeps Recipe's defaults.
fixture::Recipe recipe(const QString &name, const QString &kuhnia)
{
    fixture::Recipe r;
    r.name = name;
    r.kuhnia = kuhnia;
    return r;
}

browser::CuisineWindow *window(yastovnik::Forms &forms, int number)
{
    return qobject_cast<browser::CuisineWindow *>(forms.byNumber(number));
}

browser::CuisineWindow *openFromMainMenu(yastovnik::Forms &forms, const QString &mainMenuControl)
{
    forms.Form1->show();
    clickSpot(forms.Form1, mainMenuControl);
    // Tries these cuisine forms in this order and returns the first visible one, or nullptr when
    // the click showed none.
    for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 16}) {
        if (window(forms, n)->isVisible())
            return window(forms, n);
    }
    return nullptr;
}

void chooseCountry(browser::CuisineWindow *window, const QString &caption)
{
    auto *box = window->findChild<QComboBox *>(u"NationalsBox"_s);
    const int index = box->findText(caption);
    QVERIFY2(index >= 0, qPrintable(caption));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which comes only from user interaction, so it is
    // emitted here to run the window's handler.
    emit box->activated(index);
}

QListWidget *list(browser::CuisineWindow *window)
{
    return window->findChild<QListWidget *>(u"NameListBox"_s);
}

QStringList listed(browser::CuisineWindow *window)
{
    QStringList names;
    for (int i = 0; i < list(window)->count(); ++i)
        names << list(window)->item(i)->text();
    return names;
}

void pick(browser::CuisineWindow *window, int row)
{
    fixture::pickRow(list(window), row);
}

QString shownText(browser::CuisineWindow *window, const QString &control)
{
    QWidget *widget = window->findChild<QWidget *>(control);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        return memo->toPlainText();
    // A control that is missing or of another type gives a marker text, so a comparison fails
    // showing its name instead of crashing.
    return u"<no control %1>"_s.arg(control);
}

QString status(browser::CuisineWindow *window)
{
    return window->findChild<QLabel *>(u"Label1"_s)->text();
}

} // namespace browsertest
