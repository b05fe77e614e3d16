/*
 * Drives the recipe program's windows with Qt Test. Each slot builds a fresh goshtavnik::Forms and
 * acts as a user would, clicking buttons, list rows, popup menu actions and dialog hot spots. It
 * then checks both the widgets and the recipe table, which it reads straight from the data file
 * through fixture::RawDb. Recipes are seeded with insert before start(), so the file holds them
 * when the forms open. A fixture::ScriptedMessages made in a slot records each shown message in
 * messages.shown and takes replies from messages.answers, so a reply is queued before the click
 * that asks. The list stays empty until Preview is clicked, so slots that act on a recipe click
 * Preview and pick a row first.
 */
#include "fixture.h"
#include "scripted.h"

#include "myrecipes/dlgchange.h"
#include "myrecipes/dlgprint.h"
#include "myrecipes/forms.h"
#include "myrecipes/mainwindow.h"
#include "myrecipes/profile.h"
#include "myrecipes/tform3.h"
#include "shell/artwidgets.h"
#include "shell/dlgnastroiki.h"
#include "shell/picturebox.h"
#include "store/errors.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative path of the data file holding the recipe table. The program under test and
// fixture::RawDb both open it, and the start test deletes it to provoke a store error that must
// name it.
const QString ownFile = u"Data/kitchen_goshtavnik.rec"_s;
// The SQL strings below spell this table name out again instead of using the constant, so a rename
// has to touch both.
const QString ownTable = u"Моите Рецепти"_s;
// Expected as a Confirmation message each time removal is triggered on a picked recipe.
const QString question = u"Сигурни ли сте, че искате да изтриете текущата рецепта?"_s;
// Compared exactly against the Plain message shown after a confirmed removal, so it must match the
// program's text character for character.
const QString removed = u"Рецаптата е изтрита успешно!!!"_s;

using Kind = shell::MessageKind;
using Shown = fixture::ScriptedMessages::Shown;

// Sets only name, calories and portions. A defaulted argument stays an invalid QVariant, which the
// tests compare against a NULL column.
fixture::Recipe ownRecipe(const QString &name, const QVariant &calories = {}, const QVariant &portions = {})
{
    fixture::Recipe recipe;
    recipe.name = name;
    recipe.kalorii = calories;
    recipe.porcii = portions;
    return recipe;
}

// Returns the new row's ID, which storedRow later looks up with WHERE ID = ?.
qint64 insert(const fixture::Recipe &recipe)
{
    return fixture::insertRecipe(ownFile, ownTable, recipe);
}

// One row as the file holds it: Name, Kalorii, Porcii, Products, Burn.
QList<QVariant> storedRow(qint64 id)
{
    // Reads through RawDb rather than the program, so it shows what was actually written. The ?
    // placeholder is bound to id.
    const auto rows = fixture::RawDb(ownFile).rows(
        u"SELECT Name, Kalorii, Porcii, Products, Burn FROM \"Моите Рецепти\" WHERE ID = ?"_s, {id});
    // A missing row, for example one deleted by another program, gives an empty list instead of a
    // row.
    return rows.isEmpty() ? QList<QVariant>{} : rows.first();
}

QStringList storedNames()
{
    QStringList names;
    // ORDER BY ID gives insertion order, not the list's Bulgarian order, which is why
    // removingThePickedRecipe sorts before it compares.
    for (const auto &row : fixture::RawDb(ownFile).rows(u"SELECT Name FROM \"Моите Рецепти\" ORDER BY ID"_s))
        names << row.first().toString();
    return names;
}

QListWidget *list(QWidget *window)
{
    // Looks the list up by object name on each call, so it returns nullptr if the window has no
    // such child.
    return window->findChild<QListWidget *>(u"NameListBox"_s);
}

QStringList listed(QWidget *window)
{
    QStringList names;
    // Collects item texts in display order, which is the order the program sorted them into.
    for (int i = 0; i < list(window)->count(); ++i)
        names << list(window)->item(i)->text();
    return names;
}

QString shownText(QWidget *window, const QString &control)
{
    QWidget *widget = window->findChild<QWidget *>(control);
    // Labels and line edits are read directly. Any other control is taken as a QPlainTextEdit,
    // which is what the multi-line recipe fields are.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return qobject_cast<QPlainTextEdit *>(widget)->toPlainText();
}

QAction *item(QWidget *window, const QString &name)
{
    return window->findChild<QAction *>(name);
}

void clickButton(QWidget *window, const QString &name)
{
    // Preview and AddRec are shell::PictureButton widgets, so a left mouse click on the widget is
    // what fires them.
    QTest::mouseClick(window->findChild<shell::PictureButton *>(name), Qt::LeftButton);
}

// A click on the list's row, as the user picks a recipe.
void pick(QWidget *window, int row)
{
    QListWidget *names = list(window);
    // A failing check here returns from this helper only; the caller keeps running, but the test
    // is already marked failed.
    QVERIFY(row < names->count());
    // Scrolling first keeps the row's visual rect inside the viewport, so the click below lands on
    // that row and not outside the list.
    names->scrollToItem(names->item(row));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      names->visualItemRect(names->item(row)).center());
    // Confirms that the click really selected the row before the caller relies on it.
    QCOMPARE(names->currentRow(), row);
}

void typeInto(QWidget *window, const QString &field, const QString &text)
{
    QWidget *widget = window->findChild<QWidget *>(field);
    // setText and setPlainText fill the field directly with no key events. The value only reaches
    // the table once the caller clicks the matching hot spot.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else
        qobject_cast<QPlainTextEdit *>(widget)->setPlainText(text);
}

} // namespace

// Each private slot is one Qt Test case, run against the program's files as set up through
// goshtavnik::profile.
class TestMyRecipes : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestMyRecipes() : ProgramTest(goshtavnik::profile) {}

private:
    // The program as it starts: its windows, the main window shown.
    static std::unique_ptr<goshtavnik::Forms> start()
    {
        // Returned as a unique_ptr, so every window of the program is destroyed when the slot
        // ends.
        auto forms = std::make_unique<goshtavnik::Forms>();
        forms->Form1->show();
        return forms;
    }

private slots:
    void windowsInTheirOrderAndPlaces()
    {
        fixture::ScriptedMessages messages;
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        const QList<std::pair<QString, QSize>> windows{{u"TForm1"_s, {879, 553}},
                                                       {u"TForm2"_s, {285, 355}},
                                                       {u"TForm3"_s, {893, 571}},
                                                       {u"TForm4"_s, {449, 570}},
                                                       {u"TForm5"_s, {636, 575}}};
        // byNumber is 1-based, hence the index number - 1. For example, number 3 must be TForm3 at
        // 893x571.
        for (int number = 1; number <= 5; ++number) {
            const auto &[name, size] = windows[number - 1];
            QWidget *window = forms->byNumber(number);
            QCOMPARE(window->objectName(), name);
            QCOMPARE(window->size(), size);
            QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        }
        // The main window is Form1 itself, not a separate wrapper.
        QCOMPARE(forms->mainWindow(), main);
        QCOMPARE(main->windowTitle(), u"Гощавник"_s);
        QCOMPARE(forms->Form4->windowTitle(), u"Промени Рецептата"_s);

        // Geometries are relative to Form1, with the 21-pixel Title strip above BG.
        const QList<std::pair<QString, QRect>> controls{
            {u"Title"_s, {0, 0, 879, 21}},           {u"BG"_s, {0, 21, 879, 532}},
            {u"NameListBox"_s, {32, 32, 257, 353}},  {u"NameDB"_s, {304, 32, 569, 17}},
            {u"KaloriiDB"_s, {304, 80, 217, 19}},    {u"PorciiDB"_s, {304, 128, 217, 19}},
            {u"ProductsDB"_s, {304, 184, 217, 201}}, {u"BurnDB"_s, {304, 424, 569, 97}},
            {u"LoadImage"_s, {544, 88, 321, 293}},   {u"Preview"_s, {16, 424, 262, 21}},
            {u"AddRec"_s, {16, 456, 262, 21}},       {u"BitBtn1"_s, {858, 2, 15, 15}}};
        for (const auto &[name, rect] : controls) {
            QWidget *control = main->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->geometry(), rect);
        }
        QCOMPARE(main->findChild<QLabel *>(u"Label1"_s)->pos(), QPoint(16, 534));
        QCOMPARE(shownText(main, u"Label1"_s), u"Моите рецепти"_s);
        QCOMPARE(main->findChild<QToolButton *>(u"BitBtn1"_s)->toolTip(), u"Затвори"_s);
        for (const QString &button : {u"Preview"_s, u"AddRec"_s})
            QCOMPARE(main->findChild<QWidget *>(button)->cursor().shape(), Qt::PointingHandCursor);

        const QList<std::pair<QString, QString>> menu{{u"N5"_s, u"Промени рецептата"_s},
                                                      {u"N3"_s, u"Премахни рецептата"_s},
                                                      {u"N1"_s, u"Настройки"_s},
                                                      {u"N7"_s, u"Преглед и отпечатване"_s}};
        const QList<QAction *> actions = main->findChild<QMenu *>(u"PopupMenu"_s)->actions();
        QCOMPARE(actions.size(), 7); // a separator between each two
        // The four items sit at even indexes 0, 2, 4 and 6, and the separators at 1, 3 and 5.
        for (int i = 0; i < menu.size(); ++i) {
            QCOMPARE(actions[2 * i]->objectName(), menu[i].first);
            QCOMPARE(actions[2 * i]->text(), menu[i].second);
            QVERIFY(!actions[2 * i]->icon().isNull());
            // The first item has no separator before it, so the check starts from the second.
            if (i > 0)
                QVERIFY(actions[2 * i - 1]->isSeparator());
        }
    }

    void changeDialogLayout()
    {
        auto forms = start();
        goshtavnik::TForm4 *dialog = forms->Form4;
        // Positions are inside Form4, with the close button BitBtn1 at its top right.
        const QList<std::pair<QString, QRect>> fields{
            {u"NameDB"_s, {24, 53, 217, 19}},    {u"KaloriiDB"_s, {24, 95, 217, 19}},
            {u"PorciiDB"_s, {24, 137, 217, 19}}, {u"ProductsDB"_s, {24, 184, 217, 153}},
            {u"BurnDB"_s, {24, 376, 217, 185}},  {u"BitBtn1"_s, {424, 2, 15, 15}}};
        for (const auto &[name, rect] : fields)
            QCOMPARE(dialog->findChild<QWidget *>(name)->geometry(), rect);
        const QList<std::tuple<QString, QPoint, QString>> spots{
            {u"Image1"_s, {280, 32}, u"Промени наименованието"_s},
            {u"Image2"_s, {280, 73}, u"Промени калориите"_s},
            {u"Image3"_s, {280, 115}, u"Промени порциите"_s},
            {u"Image4"_s, {280, 157}, u"Промени продуктите"_s},
            {u"Image5"_s, {280, 345}, u"Промени начина на приготвяне"_s}};
        // Every hot spot is a 137x20 area at x 280, one beside each field it writes.
        for (const auto &[name, position, hint] : spots) {
            auto *spot = dialog->findChild<shell::HotSpot *>(name);
            QVERIFY2(spot, qPrintable(name));
            QCOMPARE(spot->geometry(), QRect(position, QSize(137, 20)));
            QCOMPARE(spot->toolTip(), hint);
            QCOMPARE(spot->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // Only the program's own file is needed; without it the start fails, naming the file.
    void startNeedsOnlyTheOwnRecipesFile()
    {
        // QVERIFY on each removal proves the file existed, so the start below shows that these
        // four files are not needed.
        for (const QString &file : {u"Data/kitchen_recepies.rec"_s, u"Data/kitchen_favorites.rec"_s,
                                    u"Data/kitchen_enc.rec"_s, u"Favour Advice/merki.fad"_s})
            QVERIFY(QFile::remove(file));
        {
            // Built in its own block so it is destroyed before its data file is removed.
            goshtavnik::Forms forms;
        }
        QVERIFY(QFile::remove(ownFile));
        try {
            goshtavnik::Forms forms;
            // Reached only if the constructor returns instead of throwing.
            QFAIL("started");
        } catch (const store::StoreError &e) {
            // path() comes from the ProgramTest base, and the message must contain the file's path
            // as that function gives it.
            QVERIFY2(e.message().contains(path(ownFile)), qPrintable(e.message()));
        }
    }

    // Without a settings file the list and fields use MS Sans Serif, the change dialog Comic Sans.
    void defaultFaces()
    {
        // One recipe is enough to pick row 0 and open the change dialog through N5.
        insert(ownRecipe(u"Боб"_s));
        auto forms = start();
        for (const QString &control : {u"NameListBox"_s, u"ProductsDB"_s, u"NameDB"_s})
            QCOMPARE(forms->Form1->findChild<QWidget *>(control)->font().family(), u"MS Sans Serif"_s);
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, 0);
        item(forms->Form1, u"N5"_s)->trigger();
        QVERIFY(forms->Form4->isVisible());
        // Form4 blocks the whole application while open.
        QCOMPARE(forms->Form4->windowModality(), Qt::ApplicationModal);
        QCOMPARE(forms->Form4->findChild<QWidget *>(u"BurnDB"_s)->font().family(), u"Comic Sans MS"_s);
    }

    void fillListsInBulgarianOrderWithTheCount_data()
    {
        // Stored order is insertion order, which is also ID order.
        QTest::addColumn<QList<QVariant>>("stored"); // names in stored order; invalid for NULL
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("count");
        // Example: а and А come before б, which comes before Я whatever the case. агнешко comes
        // before Ананас because г comes before н.
        QTest::newRow("Bulgarian order, letter case aside")
            << QList<QVariant>{u"банан"_s, u"Ябълков пай"_s, u"Ананас"_s, u"агнешко"_s}
            << QStringList{u"агнешко"_s, u"Ананас"_s, u"банан"_s, u"Ябълков пай"_s}
            << u"Моите рецепти  4  рецепти"_s;
        // A NULL name is shown as an empty entry, sorted ahead of every named recipe.
        QTest::newRow("a recipe without a name")
            << QList<QVariant>{u"Сарми"_s, QVariant()} << QStringList{QString(), u"Сарми"_s}
            << u"Моите рецепти  2  рецепти"_s;
        // An empty table still sets the count label, with 0.
        QTest::newRow("none") << QList<QVariant>{} << QStringList{} << u"Моите рецепти  0  рецепти"_s;
    }
    void fillListsInBulgarianOrderWithTheCount()
    {
        QFETCH(QList<QVariant>, stored);
        QFETCH(QStringList, shown);
        QFETCH(QString, count);
        for (const QVariant &name : stored) {
            fixture::Recipe recipe;
            recipe.name = name;
            insert(recipe);
        }
        auto forms = start();
        // The list is filled only by Preview, not when the windows open.
        QVERIFY(listed(forms->Form1).isEmpty()); // not filled until asked
        clickButton(forms->Form1, u"Preview"_s);
        QCOMPARE(listed(forms->Form1), shown);
        QCOMPARE(shownText(forms->Form1, u"Label1"_s), count);
        // After a fill nothing is current and the fields stay blank, so no recipe counts as
        // picked.
        QCOMPARE(list(forms->Form1)->currentRow(), -1);
        QVERIFY(shownText(forms->Form1, u"NameDB"_s).isEmpty());
    }

    void pickShowsTheRecipeAtItsPosition_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        // Rows are list positions. Inserted in the order салата, Мусака, Баница, the IDs run 1, 2,
        // 3, while the list shows Баница, Мусака, Шопска салата. Row 0 must therefore show the
        // last inserted recipe.
        QTest::newRow("first, with a picture") << 0 << u"Баница"_s << true;
        QTest::newRow("middle, without a picture") << 1 << u"Мусака"_s << false;
        QTest::newRow("last, with a picture") << 2 << u"Шопска салата"_s << true;
    }
    void pickShowsTheRecipeAtItsPosition()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(bool, picture);
        fixture::Recipe banitsa = ownRecipe(u"Баница"_s, u"300 ккал"_s, u"4"_s);
        // The two pictures have different sizes, so the size check tells which recipe's picture is
        // shown.
        banitsa.pictures = fixture::jpegBytes(40, 30);
        banitsa.products = u"кори\r\nсирене"_s;
        fixture::Recipe salad = ownRecipe(u"Шопска салата"_s, u"180 ккал"_s, u"2"_s);
        salad.pictures = fixture::jpegBytes(60, 20);
        insert(salad);
        insert(ownRecipe(u"Мусака"_s, u"650 ккал"_s, u"6"_s));
        insert(banitsa);
        auto forms = start();
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, row);
        QCOMPARE(shownText(forms->Form1, u"NameDB"_s), name);
        auto *image = forms->Form1->findChild<shell::PictureBox *>(u"LoadImage"_s);
        // The picture box is hidden for a recipe without a picture, and shown when the recipe has
        // one.
        QCOMPARE(image->isVisibleTo(forms->Form1), picture);
        if (picture)
            QCOMPARE(image->picture().size(), name == u"Баница"_s ? QSize(40, 30) : QSize(60, 20));
        if (row == 0) {
            QCOMPARE(shownText(forms->Form1, u"KaloriiDB"_s), u"300 ккал"_s);
            QCOMPARE(shownText(forms->Form1, u"PorciiDB"_s), u"4"_s);
            // Products stored with \r\n come back as \n in the plain text field.
            QCOMPARE(shownText(forms->Form1, u"ProductsDB"_s), u"кори\nсирене"_s);
        }
    }

    // Removal and change reach only a recipe that the user picked and the window shows: not the
    // table's row at start, after a listing, or after a change.
    void actionsOnlyOnAPickedRecipe()
    {
        fixture::ScriptedMessages messages;
        insert(ownRecipe(u"Боб"_s));
        insert(ownRecipe(u"Леща"_s));
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        const auto offered = [&] {
            // Both actions must be enabled for a recipe to count as offered.
            return item(main, u"N3"_s)->isEnabled() && item(main, u"N5"_s)->isEnabled();
        };
        QVERIFY(!offered());
        // Calling the handlers directly goes around the disabled actions, so these calls show that
        // the handlers themselves do nothing without a pick.
        main->N3Click();
        main->N5Click();
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!forms->Form4->isVisible());

        clickButton(main, u"Preview"_s);
        QVERIFY(!offered());
        // After Preview but before any pick, removal must still leave both rows in place.
        main->N3Click();
        QCOMPARE(storedNames(), (QStringList{u"Боб"_s, u"Леща"_s}));
        pick(main, 0);
        QVERIFY(offered());

        item(main, u"N5"_s)->trigger();
        typeInto(forms->Form4, u"KaloriiDB"_s, u"100"_s);
        // Clicking Image2 writes the calories, and the program then refills the list.
        fixture::clickSpot(forms->Form4, u"Image2"_s);
        QVERIFY(!offered()); // the refill left no entry picked
        QCOMPARE(list(main)->currentRow(), -1);
        QCOMPARE(storedNames(), (QStringList{u"Боб"_s, u"Леща"_s}));
    }

    void removingThePickedRecipe_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("the only one") << QStringList{u"Боб"_s} << 0 << QStringList{};
        // List order is Боб, Леща, Яхния, so row 1 is Леща, and Боб and Яхния remain.
        QTest::newRow("one of three")
            << QStringList{u"Яхния"_s, u"Боб"_s, u"Леща"_s} << 1 << QStringList{u"Боб"_s, u"Яхния"_s};
    }
    void removingThePickedRecipe()
    {
        QFETCH(QStringList, names);
        QFETCH(int, row);
        QFETCH(QStringList, left);
        for (const QString &name : names)
            insert(ownRecipe(name));
        fixture::ScriptedMessages messages;
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        clickButton(main, u"Preview"_s);
        pick(main, row);

        // The first question is answered No, so nothing is removed.
        messages.answers.enqueue(false);
        item(main, u"N3"_s)->trigger();
        QCOMPARE(messages.texts(), QStringList{question});
        QCOMPARE(storedNames().size(), names.size());

        // No answer is queued for this second ask, and the test expects the removal to go through.
        item(main, u"N3"_s)->trigger();
        // mid(1) skips the question that was answered No.
        QCOMPARE(messages.shown.mid(1),
                 (QList<Shown>{{Kind::Confirmation, question}, {Kind::Plain, removed}}));
        QCOMPARE(listed(main), left);
        QStringList stored = storedNames();
        std::sort(stored.begin(), stored.end());
        QCOMPARE(stored, left);
        // The count label has two spaces on each side of the number, for example "Моите рецепти  1
        // рецепти".
        QCOMPARE(shownText(main, u"Label1"_s), u"Моите рецепти  %1  рецепти"_s.arg(left.size()));
        // After a removal no entry is picked, so both actions are disabled again.
        QVERIFY(!item(main, u"N3"_s)->isEnabled());
        QVERIFY(!item(main, u"N5"_s)->isEnabled());
    }

    // A new user starts with no recipes, adds one, lists it, and can change and remove it at once.
    void addedRecipeAppearsAfterPreviewOnly()
    {
        // No recipes are inserted, so the table starts empty.
        fixture::ScriptedMessages messages;
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        clickButton(main, u"Preview"_s);
        // AddRec on the main window hides it and opens Form3 in its place.
        clickButton(main, u"AddRec"_s);
        QVERIFY(!main->isVisible());
        QVERIFY(forms->Form3->isVisible());
        for (const auto &[field, text] : {std::pair{u"NameDB"_s, u"Таратор"_s},
                                          {u"ProductsDB"_s, u"краставици"_s},
                                          {u"BurnDB"_s, u"Нарежете."_s}})
            typeInto(forms->Form3, field, text);
        // Form3's own AddRec button writes the new recipe and reports it.
        clickButton(forms->Form3, u"AddRec"_s);
        QCOMPARE(messages.texts(), QStringList{u"Рецептата е добавена успешно!"_s});

        auto *close = forms->Form3->findChild<QToolButton *>(u"BitBtn1"_s);
        QCOMPARE(close->toolTip(), u"Затвори"_s);
        // Closing Form3 shows the main window again. The list and label still hold the empty
        // result of the earlier Preview, because adding does not refill them.
        close->click();
        QVERIFY(!forms->Form3->isVisible());
        QVERIFY(main->isVisible());
        QVERIFY(listed(main).isEmpty());
        QCOMPARE(shownText(main, u"Label1"_s), u"Моите рецепти  0  рецепти"_s);

        clickButton(main, u"Preview"_s);
        QCOMPARE(listed(main), QStringList{u"Таратор"_s});
        pick(main, 0);
        QVERIFY(item(main, u"N5"_s)->isEnabled());
        // No answer is queued, and the test expects the new recipe to be removed at once.
        item(main, u"N3"_s)->trigger();
        QVERIFY(storedNames().isEmpty());
    }

    void dialogIsFilledFromThePickedRecipe()
    {
        fixture::Recipe recipe = ownRecipe(u"Гювеч"_s, u"420"_s, QVariant());
        recipe.products = u"зеленчуци\r\nмесо"_s;
        // Боб sorts before Гювеч, so row 1 picks the recipe built above.
        insert(ownRecipe(u"Боб"_s, u"1"_s, u"1"_s));
        insert(recipe);
        auto forms = start();
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, 1);
        item(forms->Form1, u"N5"_s)->trigger();
        const QList<std::pair<QString, QString>> expected{{u"NameDB"_s, u"Гювеч"_s},
                                                          {u"KaloriiDB"_s, u"420"_s},
                                                          {u"PorciiDB"_s, QString()},
                                                          {u"ProductsDB"_s, u"зеленчуци\nмесо"_s},
                                                          {u"BurnDB"_s, u"приготвяне"_s}};
        for (const auto &[field, text] : expected)
            QCOMPARE(shownText(forms->Form4, field), text);
    }

    // The refill after the first write leaves the table on its last row; the second write still
    // reaches the recipe for which the dialog was opened.
    void twoChangesInOneVisitLandOnTheSameRecipe()
    {
        fixture::ScriptedMessages messages;
        // The IDs are kept so each row can be checked on its own after the writes.
        const qint64 bob = insert(ownRecipe(u"Боб"_s, u"200"_s, u"4"_s));
        const qint64 lentils = insert(ownRecipe(u"Леща"_s, u"250"_s, u"3"_s));
        const qint64 stew = insert(ownRecipe(u"Яхния"_s, u"300"_s, u"2"_s));
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        clickButton(main, u"Preview"_s);
        // List order is Боб, Леща, Яхния, so row 1 is Леща, and both writes must reach only that
        // ID.
        pick(main, 1);
        item(main, u"N5"_s)->trigger();
        typeInto(forms->Form4, u"KaloriiDB"_s, u"999 ккал"_s);
        fixture::clickSpot(forms->Form4, u"Image2"_s);
        typeInto(forms->Form4, u"PorciiDB"_s, u"8"_s);
        // This second write comes after the refill triggered by the first, and it must still reach
        // Леща.
        fixture::clickSpot(forms->Form4, u"Image3"_s);
        QCOMPARE(messages.shown, (QList<Shown>{{Kind::Plain, u"Калориите са сменени успешно !!!"_s},
                                               {Kind::Plain, u"Порциите са сменени успешно !!!"_s}}));
        QCOMPARE(storedRow(lentils).mid(0, 3), (QList<QVariant>{u"Леща"_s, u"999 ккал"_s, u"8"_s}));
        QCOMPARE(storedRow(bob).mid(0, 3), (QList<QVariant>{u"Боб"_s, u"200"_s, u"4"_s}));
        QCOMPARE(storedRow(stew).mid(0, 3), (QList<QVariant>{u"Яхния"_s, u"300"_s, u"2"_s}));
        QCOMPARE(shownText(main, u"Label1"_s), u"Моите рецепти  3  рецепти"_s); // left as it was
    }

    // A new name equal to another recipe's name is written without complaint.
    void duplicateNameIsAccepted()
    {
        fixture::ScriptedMessages messages;
        insert(ownRecipe(u"Боб"_s));
        insert(ownRecipe(u"Леща"_s));
        auto forms = start();
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, 1);
        item(forms->Form1, u"N5"_s)->trigger();
        typeInto(forms->Form4, u"NameDB"_s, u"Боб"_s);
        fixture::clickSpot(forms->Form4, u"Image1"_s);
        QCOMPARE(messages.texts(), QStringList{u"Името е сменено успешно !!!"_s});
        QCOMPARE(storedNames(), (QStringList{u"Боб"_s, u"Боб"_s}));
        // The write refills the list by itself, so both entries show without clicking Preview.
        QCOMPARE(listed(forms->Form1), (QStringList{u"Боб"_s, u"Боб"_s})); // without Preview
    }

    // On No the columns written in the visit get back what they held when the dialog opened,
    // NULL included; a column the visit did not write keeps what another program put there.
    void closeQuestionTellsTheTruth_data()
    {
        // yes is the answer to the close question; changed tells whether the visit wrote any
        // field.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no after changes") << false << true << u"Рецептата не е променена!"_s;
        QTest::newRow("yes after changes") << true << true << u"Рецептата е променена успешно!"_s;
        QTest::newRow("no without a change") << false << false << u"Рецептата не е променена!"_s;
        QTest::newRow("yes without a change") << true << false << u"Рецептата е променена успешно!"_s;
    }
    void closeQuestionTellsTheTruth()
    {
        QFETCH(bool, yes);
        QFETCH(bool, changed);
        QFETCH(QString, message);
        fixture::ScriptedMessages messages;
        // Porcii starts NULL, so a No after changes must put NULL back.
        const qint64 id = insert(ownRecipe(u"Боб"_s, u"200"_s, QVariant()));
        insert(ownRecipe(u"Кебап"_s));
        auto forms = start();
        goshtavnik::TForm1 *main = forms->Form1;
        clickButton(main, u"Preview"_s);
        pick(main, 0);
        item(main, u"N5"_s)->trigger();
        if (changed) {
            // The name is written twice, so the value to restore on No is the one from before the
            // first write, not the first new name.
            for (const auto &[field, spot, text] : {std::tuple{u"NameDB"_s, u"Image1"_s, u"Зелен боб"_s},
                                                    {u"KaloriiDB"_s, u"Image2"_s, u"150"_s},
                                                    {u"PorciiDB"_s, u"Image3"_s, u"5"_s},
                                                    {u"NameDB"_s, u"Image1"_s, u"Бял боб"_s}}) {
                typeInto(forms->Form4, field, text);
                fixture::clickSpot(forms->Form4, spot);
            }
            QCOMPARE(storedRow(id).mid(0, 3), (QList<QVariant>{u"Бял боб"_s, u"150"_s, u"5"_s}));
        }
        // Products is changed behind the dialog's back. The visit never wrote that column, so both
        // answers must leave it alone.
        fixture::RawDb(ownFile).exec(
            u"UPDATE \"Моите Рецепти\" SET Products = 'от друга програма' WHERE ID = ?"_s, {id});
        // Remembers how many messages came before, so only those shown by the close are compared.
        const int before = int(messages.shown.size());
        messages.answers.enqueue(yes);
        forms->Form4->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        QCOMPARE(
            messages.shown.mid(before),
            (QList<Shown>{{Kind::Confirmation, u"Потвърждавате ли промяната?"_s}, {Kind::Plain, message}}));
        QVERIFY(!forms->Form4->isVisible());
        const QList<QVariant> row = storedRow(id);
        // The changes are kept only when the visit wrote fields and the answer was Yes. Every
        // other case ends with the row as it was when the dialog opened.
        if (changed && yes)
            QCOMPARE(row.mid(0, 3), (QList<QVariant>{u"Бял боб"_s, u"150"_s, u"5"_s}));
        else
            QCOMPARE(row.mid(0, 3), (QList<QVariant>{u"Боб"_s, u"200"_s, QVariant()}));
        QCOMPARE(row.at(3), QVariant(u"от друга програма"_s));
        // The list is refilled after closing, and Кебап sorts after either Боб name.
        QCOMPARE(listed(main), (QStringList{changed && yes ? u"Бял боб"_s : u"Боб"_s, u"Кебап"_s}));
    }

    // Another program removed the recipe while the dialog was open: the write fails with the
    // store's words, the list stays as it was and the dialog stays open; No has nothing to put back.
    void failedWriteShowsTheStoresError()
    {
        fixture::ScriptedMessages messages;
        const qint64 id = insert(ownRecipe(u"Боб"_s));
        insert(ownRecipe(u"Леща"_s));
        auto forms = start();
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, 0);
        item(forms->Form1, u"N5"_s)->trigger();
        // Deletes the picked row while the dialog is open, so the next write finds nothing to
        // update.
        fixture::RawDb(ownFile).exec(u"DELETE FROM \"Моите Рецепти\" WHERE ID = ?"_s, {id});
        typeInto(forms->Form4, u"KaloriiDB"_s, u"5"_s);
        fixture::clickSpot(forms->Form4, u"Image2"_s);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).kind, Kind::Error);
        // The error text comes from the store and names the file, so only its start and the file
        // name are checked.
        QVERIFY(messages.shown.at(0).text.startsWith(u"Row cannot be located for updating in '"_s));
        QVERIFY(messages.shown.at(0).text.contains(u"kitchen_goshtavnik.rec"_s));
        QVERIFY(forms->Form4->isVisible());
        // A failed write leaves the pick in place.
        QCOMPARE(list(forms->Form1)->currentRow(), 0);

        messages.answers.enqueue(false);
        forms->Form4->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        // mid(1) skips the error message. The program still asks on close, but No has nothing to
        // restore because no write succeeded.
        QCOMPARE(messages.texts().mid(1),
                 (QStringList{u"Потвърждавате ли промяната?"_s, u"Рецептата не е променена!"_s}));
        QCOMPARE(storedNames(), QStringList{u"Леща"_s});
    }

    void previewPrintsTheShownFields()
    {
        fixture::Recipe recipe = ownRecipe(u"Боб"_s, u"200"_s, QVariant());
        recipe.products = u"боб\nлук"_s;
        recipe.burn = u"Варете."_s;
        insert(recipe);
        auto forms = start();
        clickButton(forms->Form1, u"Preview"_s);
        pick(forms->Form1, 0);
        item(forms->Form1, u"N7"_s)->trigger();
        QVERIFY(forms->Form5->isVisible());
        QCOMPARE(forms->Form5->windowModality(), Qt::ApplicationModal);
        // Each heading is followed by its value and a blank line. The NULL portions give an empty
        // value, hence the three newlines after that heading.
        QCOMPARE(forms->Form5->findChild<QTextEdit *>(u"PrintPreview"_s)->toPlainText(),
                 u"Наименование на рецептата:\nБоб\n\nКалории:\n200\n\nПорции:\n\n\nПродукти:\nбоб\nлук\n\n"
                 u"Начин на приготвяне:\nВарете."_s);
        // Closes the modal preview before the next menu action.
        forms->Form5->close();

        item(forms->Form1, u"N1"_s)->trigger();
        QVERIFY(forms->Form2->isVisible());
        // The settings window Form2 opens without blocking the others.
        QCOMPARE(forms->Form2->windowModality(), Qt::NonModal);
    }
};

// QTEST_MAIN provides main() and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMyRecipes)
#include "tst_myrecipes.moc"
