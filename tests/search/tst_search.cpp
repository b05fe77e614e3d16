/*
 * Exercises the recipe search: the search dialog Form17, the general results window Form18 and the
 * world results window Form19, all held by one yastovnik::Forms. writeRecipes fills the kitchen
 * table with eight rows and the nationals table with two. The rows include a repeated name, an
 * empty name, quotes, and a name present in both tables with different calories, so a test can
 * tell which row or table a result came from. Tests type into the dialog through search, read list
 * items and fields by object name, and compare the messages that ScriptedMessages caught. Some
 * tests open the database directly to check or change what the windows read.
 */
#include "fixture.h"
#include "scripted.h"

#include "shell/artwidgets.h"
#include "shell/picturebox.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/dlgfind1.h"
#include "yastovnik/dlgfind2.h"
#include "yastovnik/dlgsearch.h"
#include "yastovnik/forms.h"
#include "yastovnik/kitchen.h"
#include "yastovnik/profile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative path of the recipes file. writeRecipes opens it as given, while the later checks
// resolve it through folder().
const QString recipes = u"Data/kitchen_recepies.rec"_s;

// The general table, in stored order, with an index on the names such as another tool may make;
// the world table shares one name with it.
void writeRecipes()
{
    fixture::RawDb(recipes).exec(u"CREATE INDEX kitchenNames ON kitchen (Name)"_s);
    const auto kitchen = [](const fixture::Recipe &r) { fixture::insertRecipe(recipes, u"kitchen"_s, r); };
    // The fields are name, products, the text shown in BurnDB, calories, portions, picture and
    // cuisine, as the detail checks read them back. This first "Пиле с ориз" has the only picture;
    // the second repeats the name with other values.
    kitchen({u"Пиле с ориз"_s, u"пиле, ориз"_s, u"задушава се"_s, u"450"_s, u"4"_s, fixture::jpegBytes(),
             u"Бърза Кухня - Ястия"_s});
    kitchen({u"ПИЛЕШКА супа"_s, {}, {}, u"200"_s, u"6"_s, {}, u"Бърза Кухня - Супи"_s});
    kitchen({u"Таратор"_s, {}, {}, {}, {}, {}, u"Сезонна Кухня - Лято"_s});
    kitchen({u"Пиле с ориз"_s, u"друго"_s, u"друго"_s, u"999"_s, u"1"_s, {}, u"Празнична Кухня - Коледа"_s});
    kitchen({u"Баница 'по селски'"_s, {}, {}, {}, {}, {}, {}});
    kitchen({u"Крем \"Карамел\""_s, {}, {}, {}, {}, {}, {}});
    // Мусака holds "кухненска" as calories here and "световна" in nationals, so a detail view
    // shows which table it read.
    kitchen({u"Мусака"_s, {}, {}, u"кухненска"_s, {}, {}, u"Мъже в Кухнята - Ястия"_s});
    // A row with an empty name, which % matches and _ does not.
    kitchen({u""_s, {}, {}, {}, {}, {}, {}});
    const auto world = [](const fixture::Recipe &r) { fixture::insertRecipe(recipes, u"nationals"_s, r); };
    world({u"Пиле по китайски"_s, {}, {}, u"610"_s, {}, {}, u"Международна Кухня - Китай"_s});
    world({u"Мусака"_s, u"патладжан"_s, {}, u"световна"_s, {}, {}, u"Международна Кухня - Гърция"_s});
}

// The kitchen names in stored order, 8 in all. Results are expected in this order, not sorted.
const QStringList allKitchenNames{
    u"Пиле с ориз"_s,        u"ПИЛЕШКА супа"_s,     u"Таратор"_s, u"Пиле с ориз"_s,
    u"Баница 'по селски'"_s, u"Крем \"Карамел\""_s, u"Мусака"_s,  u""_s};

QStringList items(const QWidget *window)
{
    QStringList list;
    const auto *box = window->findChild<QListWidget *>(u"NameListBox"_s);
    for (int i = 0; i < box->count(); ++i)
        list << box->item(i)->text();
    return list;
}

// Tries a label, then a line edit, then a plain text edit with that name. The last is dereferenced
// without a check, so the name must belong to one of the three.
QString textOf(const QWidget *window, const QString &name)
{
    if (const auto *label = window->findChild<QLabel *>(name))
        return label->text();
    if (const auto *edit = window->findChild<QLineEdit *>(name))
        return edit->text();
    return window->findChild<QPlainTextEdit *>(name)->toPlainText();
}

} // namespace

class TestSearch : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestSearch() : ProgramTest(yastovnik::profile) {}

private:
    // Types the text into the search dialog and presses one of its two buttons.
    static void search(yastovnik::Forms &forms, const QString &button, const QString &text)
    {
        forms.Form17->findChild<QLineEdit *>(u"SearchEdit"_s)->setText(text);
        forms.Form17->findChild<shell::PictureButton *>(button)->click();
    }
    static void select(QWidget *window, int row)
    {
        window->findChild<QListWidget *>(u"NameListBox"_s)->setCurrentRow(row);
    }
    // BitBtn1 is the close button of either results window.
    static void closeWindow(QWidget *window) { window->findChild<QToolButton *>(u"BitBtn1"_s)->click(); }

    void fillFolder() override { writeRecipes(); }

private slots:

    // Clicking the hot spot Image2 on the main window opens the non-modal search dialog. A general
    // search then shows Form18, application-modal, at a fixed place, and byNumber(18) returns that
    // same window.
    void hotSpotOpensTheDialogAndASearchTheResults()
    {
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        forms.Form1->show();
        QTest::mouseClick(forms.Form1->findChild<shell::HotSpot *>(u"Image2"_s), Qt::LeftButton);
        QVERIFY(forms.Form17->isVisible());
        QCOMPARE(forms.Form17->size(), QSize(393, 159));
        QCOMPARE(forms.Form17->windowModality(), Qt::NonModal);
        search(forms, u"obk"_s, u"пиле"_s);
        QVERIFY(forms.Form18->isVisible());
        QCOMPARE(forms.Form18->size(), QSize(915, 525));
        QCOMPARE(forms.Form18->windowModality(), Qt::ApplicationModal);
        QCOMPARE(forms.Form18->pos(), QPoint(53, 115));
        QCOMPARE(forms.byNumber(18), forms.Form18);
        QVERIFY(messages.shown.isEmpty());
    }

    // What a search through the general table lists and says, for texts typed as they come.
    void searchTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QStringList>("messages");
        const QString fresh = u"Намерени са:"_s;
        const QStringList none{u"Няма открити рецепти !!!"_s};
        // "пиле" matches "ПИЛЕШКА", so the matching ignores case for Cyrillic too.
        QTest::newRow("Cyrillic in another case")
            << u"пиле"_s << QStringList{u"Пиле с ориз"_s, u"ПИЛЕШКА супа"_s, u"Пиле с ориз"_s}
            << u"Намерени са:  3  рецепти"_s << QStringList();
        // The typed text acts as a LIKE pattern: % matches all 8 rows, including the empty name,
        // while _ needs one character and leaves 7.
        QTest::newRow("percent lists every row")
            << u"%"_s << allKitchenNames << u"Намерени са:  8  рецепти"_s << QStringList();
        QTest::newRow("underscore needs one character")
            << u"_"_s << allKitchenNames.mid(0, 7) << u"Намерени са:  7  рецепти"_s << QStringList();
        // Five names contain a blank, and the blank is not trimmed away.
        QTest::newRow("a blank is a text")
            << u" "_s
            << QStringList{u"Пиле с ориз"_s, u"ПИЛЕШКА супа"_s, u"Пиле с ориз"_s, u"Баница 'по селски'"_s,
                           u"Крем \"Карамел\""_s}
            << u"Намерени са:  5  рецепти"_s << QStringList();
        // The count line says "рецепти" even for a single recipe.
        QTest::newRow("one match keeps the plural")
            << u"тара"_s << QStringList{u"Таратор"_s} << u"Намерени са:  1  рецепти"_s << QStringList();
        QTest::newRow("double quote") << u"\"Кара"_s << QStringList{u"Крем \"Карамел\""_s}
                                      << u"Намерени са:  1  рецепти"_s << QStringList();
        QTest::newRow("single quote") << u"'по"_s << QStringList{u"Баница 'по селски'"_s}
                                      << u"Намерени са:  1  рецепти"_s << QStringList();
        // The text goes in as data: nothing matches, and searchTexts afterwards counts the rows in
        // both tables.
        QTest::newRow("SQL is searched for, not run")
            << u"\"; DELETE FROM kitchen; DROP TABLE nationals; --"_s << QStringList() << fresh << none;
        QTest::newRow("nothing") << u"кекс"_s << QStringList() << fresh << none;
    }
    // The forms live in an inner scope, so they are destroyed before RawDb opens the file. The
    // counts of 8 and 2 show that the search changed neither table. fresh is the count line when
    // nothing was found, shown together with the message.
    void searchTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QFETCH(QString, countLine);
        QFETCH(QStringList, messages);
        fixture::ScriptedMessages shown;
        {
            yastovnik::Forms forms;
            search(forms, u"obk"_s, typed);
            QVERIFY(forms.Form18->isVisible());
            QCOMPARE(textOf(forms.Form18, u"SearchEdit"_s), typed);
            QCOMPARE(items(forms.Form18), names);
            QCOMPARE(textOf(forms.Form18, u"Label1"_s), countLine);
            QCOMPARE(shown.texts(), messages);
        }
        fixture::RawDb db(folder().path(recipes));
        QCOMPARE(db.value(u"SELECT count(*) FROM kitchen"_s).toInt(), 8);
        QCOMPARE(db.value(u"SELECT count(*) FROM nationals"_s).toInt(), 2);
    }

    // After a listing of three, row 1 (ПИЛЕШКА супа) is chosen. A failed search from Form18's own
    // find button shows one message and keeps the list, the count and the selected details.
    // Reopening from the dialog with the same failing text still shows those three, and an empty
    // text brings the request to type one.
    void aSearchThatFindsNothingKeepsTheEarlierList()
    {
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        search(forms, u"obk"_s, u"пиле"_s);
        select(forms.Form18, 1);
        forms.Form18->findChild<QLineEdit *>(u"SearchEdit"_s)->setText(u"кекс"_s);
        forms.Form18->findChild<shell::PictureButton *>(u"find"_s)->click();
        QCOMPARE(messages.texts(), QStringList{u"Няма открити рецепти !!!"_s});
        QCOMPARE(items(forms.Form18).size(), 3);
        QCOMPARE(textOf(forms.Form18, u"Label1"_s), u"Намерени са:  3  рецепти"_s);
        QCOMPARE(textOf(forms.Form18, u"NameDB"_s), u"ПИЛЕШКА супа"_s);

        // Closed and opened again on a text that finds nothing: the earlier list is still there.
        closeWindow(forms.Form18);
        search(forms, u"obk"_s, u"кекс"_s);
        QCOMPARE(items(forms.Form18).size(), 3);
        forms.Form18->findChild<QLineEdit *>(u"SearchEdit"_s)->clear();
        forms.Form18->findChild<shell::PictureButton *>(u"find"_s)->click();
        QCOMPARE(messages.texts().last(), u"Моля въведете текст за търсене !!!"_s);
    }

    // The list shows stored rows, but the details come from the first row with the selected name.
    // Row 2, the second "Пиле с ориз" with 999 calories, shows 450, 4, the first row's texts and
    // its 40 by 30 picture.
    void selectionShowsTheFirstRowOfThatName()
    {
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        search(forms, u"obk"_s, u"пиле"_s);
        auto *picture = forms.Form18->findChild<shell::PictureBox *>(u"LoadImage"_s);

        select(forms.Form18, 2); // the second "Пиле с ориз" shows the first
        QCOMPARE(textOf(forms.Form18, u"NameDB"_s), u"Пиле с ориз"_s);
        QCOMPARE(textOf(forms.Form18, u"KaloriiDB"_s), u"450"_s);
        QCOMPARE(textOf(forms.Form18, u"PorciiDB"_s), u"4"_s);
        QCOMPARE(textOf(forms.Form18, u"ProductsDB"_s), u"пиле, ориз"_s);
        QCOMPARE(textOf(forms.Form18, u"BurnDB"_s), u"задушава се"_s);
        QCOMPARE(textOf(forms.Form18, u"Label2"_s), u"Кухня: Бърза Кухня - Ястия"_s);
        QVERIFY(picture->isVisibleTo(forms.Form18));
        QCOMPARE(picture->picture().size(), QSize(40, 30));

        select(forms.Form18, 1); // no picture, NULL texts
        QVERIFY(!picture->isVisibleTo(forms.Form18));
        QVERIFY(picture->picture().isEmpty());
        QCOMPARE(textOf(forms.Form18, u"ProductsDB"_s), QString());
        QCOMPARE(textOf(forms.Form18, u"Label2"_s), u"Кухня: Бърза Кухня - Супи"_s);

        select(forms.Form18, 0);
        QVERIFY(picture->isVisibleTo(forms.Form18));
        QVERIFY(messages.shown.isEmpty());
    }

    void worldWindowShowsOnlyWorldRows()
    {
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        forms.Form1->show();
        // Through the world button, "у" matches only Мусака of the two nationals rows. Its details
        // are the nationals values, not those of the kitchen row with the same name, and Form19
        // opens centred on the main window.
        search(forms, u"nk"_s, u"у"_s);
        QVERIFY(forms.Form19->isVisible());
        QCOMPARE(forms.Form19->geometry().center(), forms.Form1->geometry().center());
        QCOMPARE(items(forms.Form19), QStringList{u"Мусака"_s});
        select(forms.Form19, 0);
        QCOMPARE(textOf(forms.Form19, u"KaloriiDB"_s), u"световна"_s);
        QCOMPARE(textOf(forms.Form19, u"ProductsDB"_s), u"патладжан"_s);
        QCOMPARE(textOf(forms.Form19, u"Label2"_s), u"Кухня: Международна Кухня - Гърция"_s);
    }

    void detailsShowWhatTheFileHoldsNow()
    {
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        search(forms, u"obk"_s, u"ориз"_s);
        // Calories and portions changed after start-up, as the calories dialog writes them.
        fixture::RawDb(folder().path(recipes))
            .exec(u"UPDATE kitchen SET Kalorii = '500', Porcii = '2' WHERE rowid = 1"_s);
        // Row 0 is the first "Пиле с ориз", rowid 1, so the new values appear only if the details
        // are read when the row is selected.
        select(forms.Form18, 0);
        QCOMPARE(textOf(forms.Form18, u"KaloriiDB"_s), u"500"_s);
        QCOMPARE(textOf(forms.Form18, u"PorciiDB"_s), u"2"_s);
        // The bar still counts the rows the table had at start-up.
        fixture::insertRecipe(folder().path(recipes), u"kitchen"_s, {u"Нова"_s});
        closeWindow(forms.Form18);
        search(forms, u"obk"_s, u"ориз"_s);
        // A ninth kitchen row exists now, yet the bar's maximum stays 8.
        QCOMPARE(forms.Form17->findChild<QProgressBar *>(u"ProgressBar"_s)->maximum(), 8);
    }

    void progressBarRunsThroughTheChosenTable_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rows");
        QTest::newRow("general") << u"obk"_s << 8;
        QTest::newRow("world") << u"nk"_s << 2;
    }
    // After a search the bar runs from 1 to the chosen table's row count and ends full. Closing
    // the results window sets it to 0, and the dialog keeps the typed text.
    void progressBarRunsThroughTheChosenTable()
    {
        QFETCH(QString, button);
        QFETCH(int, rows);
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        auto *bar = forms.Form17->findChild<QProgressBar *>(u"ProgressBar"_s);
        search(forms, button, u"Мусака"_s);
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), rows);
        QCOMPARE(bar->value(), rows);
        // Form18 and Form19 have different types, so one is cast to QWidget for the conditional.
        QWidget *results = button == u"obk"_s ? static_cast<QWidget *>(forms.Form18) : forms.Form19;
        closeWindow(results);
        QVERIFY(!results->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(textOf(forms.Form17, u"SearchEdit"_s), u"Мусака"_s);
    }

    void emptyTextIsRefusedByEitherButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("general") << u"obk"_s;
        QTest::newRow("world") << u"nk"_s;
    }
    // An empty text gives one message from either button, opens neither results window, and leaves
    // the bar at -1 rather than the 0 that a closed search leaves.
    void emptyTextIsRefusedByEitherButton()
    {
        QFETCH(QString, button);
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        search(forms, button, QString());
        QCOMPARE(messages.texts(), QStringList{u"Моля въведете текст за търсене !!!"_s});
        QVERIFY(!forms.Form18->isVisible() && !forms.Form19->isVisible());
        QCOMPARE(forms.Form17->findChild<QProgressBar *>(u"ProgressBar"_s)->value(), -1);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
