/*
 * Drives the favourites program's windows as a user would, on a favourites file written straight
 * into the work folder, and checks both what the windows show and what the file holds afterwards.
 * Most tests write rows with writeFavourites, build obichalnik::Forms, click Preview to list the
 * names, pick a row, then trigger a menu item: N1 opens the calories dialog Form7, N3 the portions
 * dialog Form13, N9 asks to remove the recipe. ScriptedMessages records every message box as kind
 * and text and answers confirmations from its queue. A confirmed change is stored and then the
 * file is compacted through TempCopy.mdb, which must not be left behind.
 */
#include "favouritesfixture.h"

#include "favourites/dlgprint.h"
#include "favourites/profile.h"
#include "shell/appearance.h"
#include "shell/dlgnastroiki.h"
#include "shell/picturebox.h"
#include "store/errors.h"
#include "text/inifile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace favouritestest;
using Kind = shell::MessageKind;
using Shown = fixture::ScriptedMessages::Shown;

Q_DECLARE_METATYPE(QList<Shown>)

namespace {

// Expected message boxes, compared by kind and exact text, so they must match the program's
// wording character for character.
const Shown question{Kind::Confirmation, u"Потвърждавате ли промяната?"_s};
const Shown changed{Kind::Plain, u"Рецептата е променена успешно!"_s};
const Shown notChanged{Kind::Plain, u"Рецептата не е променена!"_s};
const Shown removalQuestion{Kind::Confirmation, u"Сигурни ли сте, че искате да изтриете текущата рецепта?"_s};
const Shown removed{Kind::Plain, u"Рецаптата е изтрита успешно!!!"_s};

fixture::Recipe recipe(const QString &name, const QVariant &kuhnia = {}, const QVariant &pictures = {})
{
    fixture::Recipe r;
    r.name = name;
    r.kuhnia = kuhnia;
    r.pictures = pictures;
    return r;
}

} // namespace

class TestFavourites : public fixture::ProgramTest
{
    Q_OBJECT

public:
    TestFavourites() : ProgramTest(obichalnik::profile) {}

private:
    // Every row of the file, ID first, pictures as bytes.
    QList<QList<QVariant>> rows()
    {
        // SELECT * returns columns in table order; change relies on Kalorii being at index 4 and
        // Porcii at index 5.
        return fixture::RawDb(path(favouritesFile)).rows(u"SELECT * FROM favorites ORDER BY ID"_s);
    }
    // The column name is put into the SQL text, while the recipe name is bound as a parameter; a
    // missing row gives a null QVariant.
    QVariant stored(const QString &column, const QString &name)
    {
        return fixture::RawDb(path(favouritesFile))
            .value(u"SELECT %1 FROM favorites WHERE Name = ?"_s.arg(column), {name});
    }
    // Three favourites, written in another order than their names'.
    void writeThree()
    {
        fixture::Recipe tarator = recipe(u"Таратор"_s, u"Бърза Кухня - Супи"_s, fixture::jpegBytes(40, 30));
        tarator.kalorii = u"120"_s;
        fixture::Recipe pie = recipe(u"Ябълков пай"_s, u"Сладкарска Кухня - Сладкиши"_s,
                                     fixture::jpegBytes(30, 40, Qt::darkGreen));
        pie.porcii = u"8"_s;
        writeFavourites(folder().path(), {tarator, recipe(u"Баница"_s), pie});
    }

private slots:

    void windowsInTheirOrderAndPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("list") << u"NameListBox"_s << QRect(30, 26, 258, 360);
        QTest::newRow("name") << u"NameDB"_s << QRect(328, 28, 521, 17);
        QTest::newRow("calories") << u"KaloriiDB"_s << QRect(303, 79, 217, 19);
        QTest::newRow("portions") << u"PorciiDB"_s << QRect(303, 128, 217, 19);
        QTest::newRow("products") << u"ProductsDB"_s << QRect(303, 182, 217, 203);
        QTest::newRow("method") << u"BurnDB"_s << QRect(303, 424, 569, 99);
        QTest::newRow("cuisine") << u"KuhniaDB"_s << QRect(56, 472, 185, 25);
        QTest::newRow("picture") << u"LoadImage"_s << QRect(544, 88, 321, 289);
        QTest::newRow("preview") << u"Preview"_s << QRect(16, 424, 262, 21);
        QTest::newRow("close") << u"BitBtn1"_s << QRect(860, 2, 15, 15);
        QTest::newRow("title") << u"Title"_s << QRect(0, 0, 880, 21);
    }
    void windowsInTheirOrderAndPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        obichalnik::Forms forms;
        QCOMPARE(forms.Form1->size(), QSize(880, 554));
        // The main window has no frame, so its own Title and BitBtn1 controls stand in for a title
        // bar.
        QCOMPARE(forms.Form1->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QWidget *widget = forms.Form1->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
        const QStringList classes{forms.Form1->objectName(), forms.Form12->objectName(),
                                  forms.Form7->objectName(), forms.Form13->objectName(),
                                  forms.Form2->objectName()};
        QCOMPARE(classes, (QStringList{u"TForm1"_s, u"TForm12"_s, u"TForm7"_s, u"TForm13"_s, u"TForm2"_s}));
        QCOMPARE(forms.Form7->size(), QSize(285, 121));
        QCOMPARE(forms.Form13->findChild<QWidget *>(u"Ok"_s)->geometry(), QRect(24, 84, 117, 20));
    }

    // Building the windows with the file missing must throw StoreError naming the file, before any
    // window exists.
    void missingFileEndsTheStart()
    {
        QFile::remove(path(favouritesFile));
        try {
            obichalnik::Forms forms;
            QFAIL("the windows were created");
        } catch (const store::StoreError &e) {
            QVERIFY2(e.message().contains(path(favouritesFile)), qPrintable(e.message()));
        }
    }

    void fillAndPick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("calories");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("cuisine");
        QTest::addColumn<bool>("picture");
        QTest::newRow("first, no picture, no cuisine")
            << 0 << u"Баница"_s << QString() << QString() << u"Кухня - "_s << false;
        QTest::newRow("with a picture")
            << 1 << u"Таратор"_s << u"120"_s << QString() << u"Кухня - Бърза Кухня - Супи"_s << true;
        QTest::newRow("last") << 2 << u"Ябълков пай"_s << QString() << u"8"_s
                              << u"Кухня - Сладкарска Кухня - Сладкиши"_s << true;
    }
    void fillAndPick()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, calories);
        QFETCH(QString, portions);
        QFETCH(QString, cuisine);
        QFETCH(bool, picture);
        writeThree();
        fixture::ScriptedMessages messages;
        obichalnik::Forms forms;
        obichalnik::TForm1 *main = forms.Form1;
        main->show();
        // Nothing is listed until Preview is clicked.
        QVERIFY(listed(main).isEmpty());
        QCOMPARE(shown(main, u"Label1"_s), u"Любими Рецепти"_s);
        QCOMPARE(shown(main, u"Label2"_s), u"Кухня"_s);

        click(main, u"Preview"_s);
        QCOMPARE(listed(main), (QStringList{u"Баница"_s, u"Таратор"_s, u"Ябълков пай"_s}));
        // The count is set off by two spaces on each side.
        QCOMPARE(shown(main, u"Label1"_s), u"Любими Рецепти  3  рецепти"_s);
        QCOMPARE(shown(main, u"NameDB"_s), QString());
        // The recipe actions stay disabled after listing until a row is picked.
        QVERIFY(!menuItem(main, u"N1"_s)->isEnabled());

        pick(main, row);
        QCOMPARE(shown(main, u"NameDB"_s), name);
        QCOMPARE(shown(main, u"KaloriiDB"_s), calories);
        QCOMPARE(shown(main, u"PorciiDB"_s), portions);
        QCOMPARE(shown(main, u"ProductsDB"_s), u"продукти"_s);
        QCOMPARE(shown(main, u"Label2"_s), cuisine);
        auto *image = main->findChild<shell::PictureBox *>(u"LoadImage"_s);
        QCOMPARE(image->isVisible(), picture);
        QCOMPARE(image->shownImage().isNull(), !picture);
        // After a pick, all five menu items are enabled.
        for (const QString &item : {u"N1"_s, u"N3"_s, u"N9"_s, u"N5"_s, u"N7"_s})
            QVERIFY(menuItem(main, item)->isEnabled());

        // A new listing blanks the fields but keeps the cuisine and the picture.
        click(main, u"Preview"_s);
        for (const QString &field :
             {u"NameDB"_s, u"KaloriiDB"_s, u"PorciiDB"_s, u"ProductsDB"_s, u"BurnDB"_s})
            QCOMPARE(shown(main, field), QString());
        QCOMPARE(shown(main, u"Label2"_s), cuisine);
        QCOMPARE(image->isVisible(), picture);
        // The new listing drops the pick, so removal is disabled again.
        QVERIFY(!menuItem(main, u"N9"_s)->isEnabled());
        QVERIFY(messages.shown.isEmpty());
    }

    // With an empty table, the actions on a recipe are off while N5 and N7 stay on.
    void emptyTableOffersNoRecipeActions()
    {
        fixture::ScriptedMessages messages;
        obichalnik::Forms forms;
        forms.Form1->show();
        for (const QString &item : {u"N1"_s, u"N3"_s, u"N9"_s})
            QVERIFY(!menuItem(forms.Form1, item)->isEnabled());
        QVERIFY(menuItem(forms.Form1, u"N5"_s)->isEnabled());
        QVERIFY(menuItem(forms.Form1, u"N7"_s)->isEnabled());
        click(forms.Form1, u"Preview"_s);
        QCOMPARE(shown(forms.Form1, u"Label1"_s), u"Любими Рецепти  0  рецепти"_s);
        // Acting on no recipe does nothing.
        menuItem(forms.Form1, u"N9"_s)->trigger();
        menuItem(forms.Form1, u"N1"_s)->trigger();
        QVERIFY(!forms.Form7->isVisible());
        QVERIFY(messages.shown.isEmpty());
    }

    void removal_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QList<Shown>>("messages");
        QTest::newRow("the only one") << QStringList{u"Баница"_s} << u"Баница"_s << true << QStringList{}
                                      << QList<Shown>{removalQuestion, removed};
        // Written in the order Таратор, Баница, Мусака; listed sorted, Мусака is the middle row.
        QTest::newRow("the middle one")
            << QStringList{u"Таратор"_s, u"Баница"_s, u"Мусака"_s} << u"Мусака"_s << true
            << QStringList{u"Баница"_s, u"Таратор"_s} << QList<Shown>{removalQuestion, removed};
        QTest::newRow("answer No") << QStringList{u"Таратор"_s, u"Баница"_s} << u"Баница"_s << false
                                   << QStringList{u"Баница"_s, u"Таратор"_s} << QList<Shown>{removalQuestion};
    }
    void removal()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, removed);
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        QFETCH(QList<Shown>, messages);
        QList<fixture::Recipe> recipes;
        for (const QString &name : names)
            recipes << recipe(name, QString(u"Кухня "_s + name), fixture::jpegBytes());
        writeFavourites(folder().path(), recipes);
        fixture::ScriptedMessages scripted;
        // A single answer is queued, for the removal question.
        scripted.answers.enqueue(yes);
        obichalnik::Forms forms;
        obichalnik::TForm1 *main = forms.Form1;
        main->show();
        click(main, u"Preview"_s);
        pick(main, removed);
        menuItem(main, u"N9"_s)->trigger();
        QCOMPARE(scripted.shown, messages);
        QCOMPARE(listed(main), left);
        QCOMPARE(fixture::RawDb(path(favouritesFile)).value(u"SELECT count(*) FROM favorites"_s).toInt(),
                 left.size());
        // After No, nothing was removed, so the checks on the cleared window do not apply.
        if (!yes)
            return;
        QCOMPARE(shown(main, u"Label1"_s), u"Любими Рецепти  %1  рецепти"_s.arg(left.size()));
        QCOMPARE(shown(main, u"NameDB"_s), QString());
        QCOMPARE(shown(main, u"Label2"_s), u"Кухня"_s);
        for (const QString &item : {u"N1"_s, u"N3"_s, u"N9"_s})
            QVERIFY(!menuItem(main, item)->isEnabled());
        // The list and the table still agree: every pick shows the name clicked.
        for (int row = 0; row < left.size(); ++row) {
            pick(main, row);
            QCOMPARE(shown(main, u"NameDB"_s), left[row]);
            QCOMPARE(shown(main, u"Label2"_s), u"Кухня - Кухня "_s + left[row]);
        }
    }

    void change_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("prefilled");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        // 60 characters for a field that keeps 50; the stored value is the first 50.
        const QString sixty(60, u'к');
        QTest::newRow("calories") << u"N1"_s << u"Kalorii"_s << u"120"_s << u"250 ккал"_s
                                  << QVariant(u"250 ккал"_s);
        QTest::newRow("portions, blanks kept")
            << u"N3"_s << u"Porcii"_s << QString() << u" 4 порции "_s << QVariant(u" 4 порции "_s);
        QTest::newRow("empty text") << u"N1"_s << u"Kalorii"_s << u"120"_s << QString() << QVariant(u""_s);
        QTest::newRow("sixty characters keep fifty")
            << u"N3"_s << u"Porcii"_s << QString() << sixty << QVariant(sixty.left(50));
    }
    // The change lands in the picked row and no other, and the file is compacted: smaller, with
    // every other row as it was, pictures byte for byte, and no copy left behind.
    void change()
    {
        QFETCH(QString, item);
        QFETCH(QString, column);
        QFETCH(QString, prefilled);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QList<fixture::Recipe> recipes;
        // Zero-padded names ("Рецепта 00" to "Рецепта 59") make list order follow the numbers.
        for (int i = 0; i < 60; ++i) {
            fixture::Recipe r = recipe(u"Рецепта %1"_s.arg(i, 2, 10, QChar(u'0')), u"Кухня %1"_s.arg(i),
                                       fixture::jpegBytes(200, 150, QColor::fromHsv(i * 6, 200, 200)));
            if (i == 30)
                r.kalorii = u"120"_s;
            recipes << r;
        }
        writeFavourites(folder().path(), recipes);
        // Keeping IDs with ID % 3 == 1 leaves 20 of 60 rows (1, 4, …, 58); "Рецепта 30" has ID 31
        // and stays, with its calories "120".
        fixture::RawDb(path(favouritesFile)).exec(u"DELETE FROM favorites WHERE ID % 3 <> 1"_s);
        const qint64 sizeBefore = QFileInfo(path(favouritesFile)).size();
        QList<QList<QVariant>> expected = rows();

        fixture::ScriptedMessages messages;
        obichalnik::Forms forms;
        obichalnik::TForm1 *main = forms.Form1;
        main->show();
        click(main, u"Preview"_s);
        const QString name = u"Рецепта 30"_s;
        pick(main, name);
        menuItem(main, item)->trigger();
        QCOMPARE(forms.Form7->isVisible(), item == u"N1"_s);
        QCOMPARE(forms.Form13->isVisible(), item == u"N3"_s);
        QWidget *dialog =
            item == u"N1"_s ? static_cast<QWidget *>(forms.Form7) : static_cast<QWidget *>(forms.Form13);
        // The dialog is not modal, so the main window can still be used while it is open, as
        // dialogKeepsItsRecipe does.
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(dialog->findChild<QLineEdit *>(u"Edit1"_s)->text(), prefilled);
        dialog->findChild<QLineEdit *>(u"Edit1"_s)->setText(typed);
        click(dialog, u"Ok"_s);

        QCOMPARE(messages.shown, (QList<Shown>{question, changed}));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!QFileInfo::exists(path(copyFile)));
        // Two thirds of the pictures were deleted, so a compacted file must be under half the old
        // size.
        QVERIFY2(QFileInfo(path(favouritesFile)).size() < sizeBefore / 2, "the file was not compacted");
        const int columnIndex = column == u"Kalorii"_s ? 4 : 5;
        for (QList<QVariant> &row : expected) {
            if (row[1] == name)
                row[columnIndex] = stored;
        }
        QCOMPARE(rows(), expected);
        QCOMPARE(fixture::RawDb(path(favouritesFile)).value(u"PRAGMA integrity_check"_s), QVariant(u"ok"_s));
        // The window shows the changed recipe, and the list still agrees with the table.
        QCOMPARE(shown(main, u"NameDB"_s), name);
        QCOMPARE(shown(main, column == u"Kalorii"_s ? u"KaloriiDB"_s : u"PorciiDB"_s), stored.toString());
        QCOMPARE(list(main)->currentItem()->text(), name);
        // A pick after the change checks that list rows still match table rows.
        pick(main, 3);
        QCOMPARE(shown(main, u"NameDB"_s), listed(main)[3]);
    }

    void noOrCancelChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QList<Shown>>("messages");
        QTest::newRow("No") << u"Ok"_s << false << QList<Shown>{question};
        // Otkaz cancels without a question, so the queued yes is never used and only "not changed"
        // is shown.
        QTest::newRow("cancel") << u"Otkaz"_s << true << QList<Shown>{notChanged};
    }
    void noOrCancelChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QFETCH(QList<Shown>, messages);
        writeThree();
        const QList<QList<QVariant>> before = rows();
        fixture::ScriptedMessages scripted;
        scripted.answers.enqueue(yes);
        obichalnik::Forms forms;
        forms.Form1->show();
        click(forms.Form1, u"Preview"_s);
        pick(forms.Form1, u"Таратор"_s);
        menuItem(forms.Form1, u"N1"_s)->trigger();
        forms.Form7->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"999"_s);
        click(forms.Form7, button);
        QCOMPARE(scripted.shown, messages);
        QVERIFY(!forms.Form7->isVisible());
        QCOMPARE(rows(), before);
    }

    // A leftover copy stops the compaction with a message naming it; the change stays stored,
    // the copy is left as it was, and the window goes on listing and picking.
    void leftoverCopyStopsTheCompaction()
    {
        writeThree();
        QFile leftover(path(copyFile));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("left over");
        leftover.close();
        fixture::ScriptedMessages messages;
        obichalnik::Forms forms;
        obichalnik::TForm1 *main = forms.Form1;
        main->show();
        click(main, u"Preview"_s);
        pick(main, u"Таратор"_s);
        // Qualified to call the fixture helper rather than this class's change test slot.
        favouritestest::change(forms, u"N1"_s, u"99"_s);

        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[0], question);
        QCOMPARE(messages.shown[1].kind, Kind::Error);
        QVERIFY2(messages.shown[1].text.contains(path(copyFile)), qPrintable(messages.shown[1].text));
        // After the error, the dialog stays open.
        QVERIFY(forms.Form7->isVisible());
        // The value is stored before the compaction is attempted, so the refused compaction does
        // not undo it.
        QCOMPARE(stored(u"Kalorii"_s, u"Таратор"_s), QVariant(u"99"_s));
        QVERIFY(leftover.open(QIODevice::ReadOnly));
        QCOMPARE(leftover.readAll(), QByteArray("left over"));

        QCOMPARE(shown(main, u"KaloriiDB"_s), u"99"_s);
        // The dialog is still open, so the main window is activated again before it is clicked.
        main->activateWindow();
        click(main, u"Preview"_s);
        QCOMPARE(listed(main), (QStringList{u"Баница"_s, u"Таратор"_s, u"Ябълков пай"_s}));
        pick(main, 2);
        QCOMPARE(shown(main, u"NameDB"_s), u"Ябълков пай"_s);
        // No further messages appear while listing and picking.
        QCOMPARE(messages.shown.size(), 2);
    }

    // The dialog writes to the recipe it was opened for, not to the one picked since; when that
    // recipe is removed meanwhile, it writes nothing.
    void dialogKeepsItsRecipe_data()
    {
        QTest::addColumn<bool>("removeFirst");
        QTest::newRow("another pick") << false;
        QTest::newRow("recipe removed meanwhile") << true;
    }
    void dialogKeepsItsRecipe()
    {
        QFETCH(bool, removeFirst);
        writeThree();
        fixture::ScriptedMessages messages;
        obichalnik::Forms forms;
        obichalnik::TForm1 *main = forms.Form1;
        main->show();
        click(main, u"Preview"_s);
        pick(main, u"Баница"_s);
        // The portions dialog is opened for Баница before anything else happens.
        menuItem(main, u"N3"_s)->trigger();
        if (removeFirst)
            menuItem(main, u"N9"_s)->trigger();
        pick(main, u"Таратор"_s);
        forms.Form13->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"6"_s);
        click(forms.Form13, u"Ok"_s);
        // Таратор, picked after the dialog opened, gets nothing in either row.
        QCOMPARE(stored(u"Porcii"_s, u"Таратор"_s), QVariant());
        if (removeFirst) {
            // No answer is queued, yet the removal goes ahead as these messages show; the later Ok
            // then asks and reports "not changed" without writing.
            QCOMPARE(messages.shown, (QList<Shown>{removalQuestion, removed, question, notChanged}));
            return;
        }
        QCOMPARE(stored(u"Porcii"_s, u"Баница"_s), QVariant(u"6"_s));
        QCOMPARE(messages.shown, (QList<Shown>{question, changed}));
        QCOMPARE(shown(main, u"NameDB"_s), u"Таратор"_s);
    }

    void settingsApplyOnActivation()
    {
        // The settings file is written before the windows are built, so they find these values
        // when activated.
        text::IniFile ini(folder().settingsFile());
        ini.writeString(u"Settings"_s, u"Font"_s, u"DejaVu Serif"_s);
        ini.writeInteger(u"Settings"_s, u"Color"_s, 255);
        ini.writeInteger(u"Settings"_s, u"ColorFont"_s, 0xFF0000);
        obichalnik::Forms forms;
        forms.Form1->show();
        for (const QString &control :
             {u"NameListBox"_s, u"KaloriiDB"_s, u"PorciiDB"_s, u"ProductsDB"_s, u"BurnDB"_s}) {
            QWidget *w = forms.Form1->findChild<QWidget *>(control);
            // Colors are stored blue-green-red: Color 255 (0x0000FF) shows as red and ColorFont
            // 0xFF0000 as blue.
            QCOMPARE(w->palette().color(QPalette::Base), QColor(Qt::red));
            QCOMPARE(w->palette().color(QPalette::Text), QColor(Qt::blue));
            QCOMPARE(w->font().family(), u"DejaVu Serif"_s);
        }
        QWidget *name = forms.Form1->findChild<QWidget *>(u"NameDB"_s);
        // The name label is shown in the text color, in bold at 13 pixels.
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(name->font().pixelSize(), 13);
        QVERIFY(name->font().bold());
    }
};

QTEST_MAIN(TestFavourites)
#include "tst_favourites.moc"
