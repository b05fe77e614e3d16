/*
 * Checks what the cuisine windows list and show: which rows each category selects, the windows'
 * layout, the country chooser and its flags, how a pick fills the fields and the picture, and what
 * happens when the recipes file changes, disappears or holds bad rows. Each test writes its own
 * rows with insertRecipes, then opens a window through the main menu's hot spot or by number and
 * reads the list, the status line and the fields through the helpers of browserfixture.h. Where a
 * test captures messages, it checks that none or exactly the expected ones were raised.
 */
#include "browserfixture.h"
#include "fixture.h"
#include "scripted.h"

#include "browser/cuisinewindow.h"
#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/picturebox.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/forms.h"
#include "yastovnik/kitchen.h"
#include "yastovnik/profile.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using namespace browsertest;

namespace {

// The two tables of the recipes file; each window reads only one of them.
const QString kitchen = u"kitchen"_s;
const QString nationals = u"nationals"_s;

// Three recipes of a category, written out of order; the list shows them in Bulgarian order.
const QStringList unsorted{u"Ябълков сладкиш"_s, u"Агнешко печено"_s, u"Шкембе чорба"_s};
// The expected order of unsorted; a category with fewer recipes expects only its first entries.
const QStringList sorted{u"Агнешко печено"_s, u"Шкембе чорба"_s, u"Ябълков сладкиш"_s};

// Cursors are compared by their pixmaps, converted to images for a pixel-by-pixel comparison.
QImage cursorImage(const QCursor &cursor)
{
    return cursor.pixmap().toImage();
}

} // namespace

class TestCuisine : public fixture::ProgramTest
{
    Q_OBJECT
public:
    // Unlike the actions test, no rows are written for every test: each test writes its own.
    TestCuisine() : ProgramTest(yastovnik::profile) {}

private:
    // Three recipes in "Бърза Кухня - Закуски": one with a picture, one without (NULL) and one
    // with an empty picture value.
    void writeBreakfasts()
    {
        // Баница fills every field, with products on two lines separated by CRLF.
        fixture::Recipe a = recipe(u"Баница"_s, u"Бърза Кухня - Закуски"_s);
        a.pictures = fixture::jpegBytes(40, 30);
        a.kalorii = u"300 ккал"_s;
        a.porcii = u"4"_s;
        a.products = u"кори\r\nсирене"_s;
        a.burn = u"Печете."_s;
        fixture::Recipe b = recipe(u"Попара"_s, u"Бърза Кухня - Закуски"_s);
        // Попара keeps its picture NULL, while Филии stores empty bytes; the list shows Баница,
        // Попара, Филии whatever the insertion order.
        fixture::Recipe c = recipe(u"Филии"_s, u"Бърза Кухня - Закуски"_s);
        c.pictures = QByteArray("");
        insertRecipes(recipesFile(), kitchen, {c, a, b});
    }

private slots:

    // Every category of the catalogue lists exactly the rows whose Kuhnia is its value: not a
    // row with a trailing blank, another letter case, the artwork's wording or the other table.
    void everyCategoryListsExactlyItsRows_data()
    {
        // Each row names the main-menu spot, the window number, how the category is chosen, the
        // hot spot's rectangle, the Kuhnia value, the artwork's lookalike wording, the expected
        // count and the expected status line.
        QTest::addColumn<QString>("mainMenu");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("chooser"); // hot spot, country, or empty for a window that lists on show
        QTest::addColumn<QRect>("spot");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lookalike"); // the artwork's wording, where it differs
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("status");
        // Every hot-spot row expects three recipes and a status of the value, two spaces, the
        // count, two spaces and the word, e.g. "Бърза Кухня - Закуски  3  рецепти".
        const auto spot = [](const char *tag, const QString &main, int form, const QString &control,
                             QRect rect, const QString &value, const QString &lookalike = {}) {
            QTest::newRow(tag) << main << form << control << rect << value << lookalike << 3
                               << value + u"  3  рецепти"_s;
        };
        spot("fast breakfasts", u"BurzaKuhnia"_s, 5, u"Image1"_s, {56, 403, 65, 21},
             u"Бърза Кухня - Закуски"_s);
        spot("fast soups", u"BurzaKuhnia"_s, 5, u"Image4"_s, {176, 423, 57, 21}, u"Бърза Кухня - Супи"_s);
        spot("fast starters", u"BurzaKuhnia"_s, 5, u"Image2"_s, {56, 450, 81, 21},
             u"Бърза Кухня - Предястия"_s);
        spot("fast dishes", u"BurzaKuhnia"_s, 5, u"Image5"_s, {176, 480, 57, 21}, u"Бърза Кухня - Ястия"_s);
        spot("fast desserts", u"BurzaKuhnia"_s, 5, u"Image3"_s, {56, 500, 65, 21},
             u"Бърза Кухня - Десерти"_s);
        // Here the artwork's wording differs from the stored value, so a row carrying the
        // lookalike must not be listed.
        spot("cakes", u"SladkarskaKuhnia"_s, 6, u"Image1"_s, {56, 406, 145, 21},
             u"Сладкарска Кухня - Торти,Кексове,Рула"_s, u"Сладкарска Кухня - Торти, Кексове и Рула"_s);
        spot("sweets", u"SladkarskaKuhnia"_s, 6, u"Image2"_s, {104, 436, 145, 21},
             u"Сладкарска Кухня - Сладкиши"_s, u"Сладкарска Кухня - Сладкиши и Пудинги"_s);
        spot("lenten sweets", u"SladkarskaKuhnia"_s, 6, u"Image3"_s, {56, 468, 105, 21},
             u"Сладкарска Кухня - Постни сладки"_s);
        spot("small sweets", u"SladkarskaKuhnia"_s, 6, u"Image4"_s, {144, 496, 105, 21},
             u"Сладкарска Кухня - Дребни сладки"_s);
        spot("spring", u"SezonnaKuhnia"_s, 8, u"Image1"_s, {56, 406, 57, 19}, u"Сезонна Кухня - Пролет"_s);
        spot("summer", u"SezonnaKuhnia"_s, 8, u"Image2"_s, {192, 436, 57, 21}, u"Сезонна Кухня - Лято"_s);
        spot("autumn", u"SezonnaKuhnia"_s, 8, u"Image3"_s, {56, 468, 57, 21}, u"Сезонна Кухня - Есен"_s);
        spot("winter", u"SezonnaKuhnia"_s, 8, u"Image4"_s, {192, 496, 57, 21}, u"Сезонна Кухня - Зима"_s);
        spot("men starters", u"MujevKuhniata"_s, 9, u"Image1"_s, {56, 408, 81, 17},
             u"Мъже в кухнята - предястия и салати"_s, u"Мъже в кухнята - Предястия"_s);
        spot("men soups", u"MujevKuhniata"_s, 9, u"Image2"_s, {184, 440, 65, 17}, u"Мъже в кухнята - Супи"_s);
        spot("men desserts", u"MujevKuhniata"_s, 9, u"Image3"_s, {56, 472, 73, 17},
             u"Мъже в кухнята - Десерти"_s);
        spot("men dishes", u"MujevKuhniata"_s, 9, u"Image4"_s, {176, 498, 73, 17},
             u"Мъже в кухнята - Ястия"_s);
        spot("hunting", u"LovnoRibarskaKuhnia"_s, 16, u"Image1"_s, {56, 416, 57, 25},
             u"Ловно-Рибарска кухня - Ловна"_s, u"Ловно-Рибарска Кухня - Ловна"_s);
        spot("fishing", u"LovnoRibarskaKuhnia"_s, 16, u"Image2"_s, {56, 480, 73, 25},
             u"Ловно-Рибарска кухня - Рибарска"_s, u"Ловно-Рибарска Кухня - Рибарска"_s);
        // Empty chooser and rectangle: these windows have one category and list it as soon as they
        // are shown.
        spot("festive", u"PraznichnaKuhnia"_s, 10, {}, {}, u"Празнична Кухня"_s);
        spot("grill", u"GrilKuhnia"_s, 11, {}, {}, u"Грил кухня"_s, u"Грил Кухня"_s);
        spot("pressure cooker", u"KuhniapodNaliagane"_s, 12, {}, {}, u"Кухня под налягане"_s,
             u"Кухня под Налягане"_s);
        spot("cocktails", u"Kokteili"_s, 13, {}, {}, u"Коктейли и Болета"_s);

        const QStringList countries{
            u"Австрия"_s,    u"Америка"_s,          u"Англия"_s,          u"Африка"_s,
            u"Белгия"_s,     u"Германия"_s,         u"Гърция"_s,          u"Дания"_s,
            u"Индия"_s,      u"Испания"_s,          u"Италия"_s,          u"Китай"_s,
            u"Корея"_s,      u"Мексико"_s,          u"Норвегия"_s,        u"Полша"_s,
            u"Португалия"_s, u"Румъния"_s,          u"Русия и Украйна"_s, u"Тайланд"_s,
            u"Турция"_s,     u"Унгария"_s,          u"Финландия"_s,       u"Франция"_s,
            u"Холандия"_s,   u"Чехия и Словакия"_s, u"Швейцария"_s,       u"Швеция"_s,
            u"Югославия"_s};
        // The world rows differ from the others by one space before the count, e.g. "Международна
        // Кухня - Унгария 3  рецепти".
        for (const QString &country : countries) {
            const QString value = u"Международна Кухня - "_s + country;
            QTest::addRow("world %s", qPrintable(country))
                << u"SvetovnaKuhnia"_s << 7 << country << QRect() << value << QString() << 3
                << value + u" 3  рецепти"_s;
        }
        // Япония is in the chooser but has no recipes: an empty list and a count of 0.
        QTest::newRow("world, no recipes")
            << u"SvetovnaKuhnia"_s << 7 << u"Япония"_s << QRect() << u"Международна Кухня - Япония"_s
            << QString() << 0 << u"Международна Кухня - Япония 0  рецепти"_s;
        // A caption with an apostrophe goes into the filter as one quoted literal.
        QTest::newRow("world, apostrophe") << u"SvetovnaKuhnia"_s << 7 << u"Кот д'Ивоар"_s << QRect()
                                           << u"Международна Кухня - Кот д'Ивоар"_s << QString() << 3
                                           << u"Международна Кухня - Кот д'Ивоар 3  рецепти"_s;
    }
    void everyCategoryListsExactlyItsRows()
    {
        QFETCH(QString, mainMenu);
        QFETCH(int, form);
        QFETCH(QString, chooser);
        QFETCH(QRect, spot);
        QFETCH(QString, value);
        QFETCH(QString, lookalike);
        QFETCH(int, count);
        QFETCH(QString, status);

        // The matching rows go into the window's table and one row with the same value into the
        // other table, which must not be listed.
        const QString table = form == 7 ? nationals : kitchen;
        const QString otherTable = form == 7 ? kitchen : nationals;
        QList<fixture::Recipe> rows;
        // Rows are written in the unsorted order so that the test checks the list's own sorting.
        for (int i = 0; i < count; ++i)
            rows << recipe(unsorted[i], value);
        // Near misses of the value: with a trailing blank, in lower case and in the lookalike
        // wording. Each is skipped where it is empty or equal to the value; e.g. "Грил кухня" adds
        // "Грил кухня ", "грил кухня" and "Грил Кухня".
        for (const QString &near : QStringList{value + u' ', value.toLower(), lookalike}) {
            if (!near.isEmpty() && near != value)
                rows << recipe(u"Не е от категорията: "_s + near, near);
        }
        // A row with no category, which no window may list.
        rows << recipe(u"Без категория"_s, QString());
        insertRecipes(recipesFile(), table, rows);
        insertRecipes(recipesFile(), otherTable, {recipe(u"От другата таблица"_s, value)});

        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, mainMenu);
        QVERIFY(w);
        // The window's object name carries its number, e.g. TForm5.
        QCOMPARE(w->objectName(), u"TForm%1"_s.arg(form));
        QCOMPARE(w->size(), QSize(880, 554));
        // The main window is hidden while a cuisine window is open.
        QVERIFY(!forms.Form1->isVisible());
        if (form == 7) {
            auto *box = w->findChild<QComboBox *>(u"NationalsBox"_s);
            // A caption absent from the chooser, such as the apostrophe row's, is added first so
            // that chooseCountry can select it.
            if (box->findText(chooser) < 0)
                box->addItem(chooser);
            chooseCountry(w, chooser);
        } else if (!chooser.isEmpty()) {
            // The hot spot is checked for its place and its pointing-hand cursor before it is
            // clicked.
            auto *hotSpot = w->findChild<shell::HotSpot *>(chooser);
            QVERIFY(hotSpot);
            QCOMPARE(hotSpot->geometry(), spot);
            QCOMPARE(hotSpot->cursor().shape(), Qt::PointingHandCursor);
            clickSpot(w, chooser);
        }
        QCOMPARE(listed(w), sorted.first(count));
        QCOMPARE(browsertest::status(w), status);
        QVERIFY(messages.shown.isEmpty());
    }

    // Rows differ only in title, list width, the name field's rectangle and the status label's
    // position.
    void windowLayout_data()
    {
        QTest::addColumn<QString>("mainMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<QRect>("name");
        QTest::addColumn<QPoint>("status");
        QTest::newRow("fast") << u"BurzaKuhnia"_s << u"Ястовник - Бърза Кухня"_s << 249
                              << QRect(312, 32, 553, 17) << QPoint(24, 534);
        QTest::newRow("confectionery") << u"SladkarskaKuhnia"_s << u"Ястовник - Сладкарска Кухня"_s << 257
                                       << QRect(304, 32, 569, 17) << QPoint(24, 534);
        QTest::newRow("world") << u"SvetovnaKuhnia"_s << u"Ястовник - Световна Кухня"_s << 257
                               << QRect(304, 32, 569, 17) << QPoint(24, 532);
        QTest::newRow("seasonal") << u"SezonnaKuhnia"_s << u"Ястовник - Сезонна Кухня"_s << 257
                                  << QRect(304, 32, 569, 17) << QPoint(24, 534);
        QTest::newRow("men") << u"MujevKuhniata"_s << u"Ястовник - Мъже в Кухнята"_s << 257
                             << QRect(304, 32, 561, 17) << QPoint(24, 534);
        QTest::newRow("festive") << u"PraznichnaKuhnia"_s << u"Ястовник - Празнична Кухня"_s << 257
                                 << QRect(304, 32, 561, 17) << QPoint(24, 534);
        QTest::newRow("grill") << u"GrilKuhnia"_s << u"Ястовник - Грил Кухня"_s << 257
                               << QRect(304, 32, 569, 17) << QPoint(24, 534);
        QTest::newRow("pressure cooker") << u"KuhniapodNaliagane"_s << u"Ястовник - Кухня под налягане"_s
                                         << 257 << QRect(304, 32, 569, 17) << QPoint(24, 534);
        QTest::newRow("cocktails") << u"Kokteili"_s << u"Ястовник - Коктейли и Болета"_s << 257
                                   << QRect(304, 32, 569, 17) << QPoint(24, 534);
        QTest::newRow("hunting and fishing")
            << u"LovnoRibarskaKuhnia"_s << u"Ястовник - Ловно-Рибарска Кухня"_s << 249
            << QRect(312, 32, 553, 17) << QPoint(24, 534);
    }
    void windowLayout()
    {
        QFETCH(QString, mainMenu);
        QFETCH(QString, title);
        QFETCH(int, listWidth);
        QFETCH(QRect, name);
        QFETCH(QPoint, status);
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, mainMenu);
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // Geometry every window shares, with the list width and the name field taken from the row.
        const QList<std::pair<QString, QRect>> controls{{u"Title"_s, {0, 0, 880, 21}},
                                                        {u"NameListBox"_s, {32, 32, listWidth, 353}},
                                                        {u"NameDB"_s, name},
                                                        {u"KaloriiDB"_s, {304, 80, 217, 19}},
                                                        {u"PorciiDB"_s, {304, 128, 217, 19}},
                                                        {u"ProductsDB"_s, {304, 184, 217, 201}},
                                                        {u"BurnDB"_s, {304, 424, 569, 97}},
                                                        {u"LoadImage"_s, {544, 88, 321, 293}},
                                                        {u"BitBtn1"_s, {858, 2, 15, 15}}};
        for (const auto &[control, rect] : controls) {
            QWidget *widget = w->findChild<QWidget *>(control);
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(widget->geometry(), rect);
        }
        QCOMPARE(w->findChild<QLabel *>(u"Label1"_s)->pos(), status);
        QCOMPARE(w->findChild<QToolButton *>(u"BitBtn1"_s)->toolTip(), u"Затвори"_s);
        auto *box = w->findChild<QComboBox *>(u"NationalsBox"_s);
        // Only the world window has the country chooser.
        QCOMPARE(box != nullptr, mainMenu == u"SvetovnaKuhnia"_s);
        if (box) {
            QCOMPARE(box->geometry(), QRect(32, 416, 257, 22));
            QCOMPARE(box->currentText(), QString());
            QCOMPARE(box->placeholderText(), u"Избери държава"_s);
            QCOMPARE(box->maxVisibleItems(), 8);
        }
        // The pressure-cooker window is the only one whose position is checked.
        if (mainMenu == u"KuhniapodNaliagane"_s)
            QCOMPARE(w->pos(), QPoint(72, 113));

        // The cursors of the list and the two memos.
        shell::cursors::registerCursor(u"Malet"_s, shell::CursorId::Malet);
        const QList<std::pair<QString, shell::CursorId>> cursors{{u"NameListBox"_s, shell::CursorId::Malet},
                                                                 {u"ProductsDB"_s, shell::CursorId::Pro},
                                                                 {u"BurnDB"_s, shell::CursorId::Burn}};
        for (const auto &[control, id] : cursors) {
            auto *area = w->findChild<QAbstractScrollArea *>(control);
            QCOMPARE(cursorImage(area->viewport()->cursor()), cursorImage(shell::cursors::cursor(id)));
        }

        // Closing shows the main window again.
        w->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        QVERIFY(!w->isVisible());
        QVERIFY(forms.Form1->isVisible());
    }

    void countriesAndTheirFlags()
    {
        yastovnik::Forms forms;
        // Each country's expected flag is an index into artwork::flag; -1 means the item must show
        // no flag.
        auto *box = window(forms, 7)->findChild<QComboBox *>(u"NationalsBox"_s);
        const QList<std::pair<QString, int>> expected{
            {u"Австрия"_s, 5},     {u"Америка"_s, 22},         {u"Англия"_s, 4},           {u"Африка"_s, -1},
            {u"Белгия"_s, 6},      {u"Германия"_s, 8},         {u"Гърция"_s, 9},           {u"Дания"_s, 7},
            {u"Индия"_s, -1},      {u"Испания"_s, 10},         {u"Италия"_s, 11},          {u"Китай"_s, -1},
            {u"Корея"_s, -1},      {u"Мексико"_s, -1},         {u"Норвегия"_s, 12},        {u"Полша"_s, 13},
            {u"Португалия"_s, 14}, {u"Румъния"_s, 15},         {u"Русия и Украйна"_s, 16}, {u"Тайланд"_s, -1},
            {u"Турция"_s, 21},     {u"Унгария"_s, 0},          {u"Финландия"_s, 3},        {u"Франция"_s, 2},
            {u"Холандия"_s, 17},   {u"Чехия и Словакия"_s, 1}, {u"Швейцария"_s, 19},       {u"Швеция"_s, 18},
            {u"Югославия"_s, 20},  {u"Япония"_s, -1}};
        // Thirty countries, in this order.
        QCOMPARE(box->count(), expected.size());
        for (int i = 0; i < box->count(); ++i) {
            QCOMPARE(box->itemText(i), expected[i].first);
            const int flag = expected[i].second;
            const QImage shown = box->itemIcon(i).pixmap(16, 16).toImage();
            if (flag >= 0)
                QCOMPARE(shown, artwork::flag(flag).pixmap(16, 16).toImage());
            else
                QVERIFY2(shown.isNull() || qAlpha(shown.pixel(8, 8)) == 0, qPrintable(expected[i].first));
        }
    }

    // The pick reaches its row by position, the first row included; the picture shows, hides and
    // shows again by whether the row has one.
    void pickShowsTheRecipeAtItsPosition_data()
    {
        // Each row gives the position picked, the name expected and whether the picture box is
        // visible and holds an empty picture.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pictureVisible");
        QTest::addColumn<bool>("pictureEmpty");
        QTest::newRow("first, with a picture") << 0 << u"Баница"_s << true << false;
        QTest::newRow("no picture") << 1 << u"Попара"_s << false << true;
        QTest::newRow("empty picture") << 2 << u"Филии"_s << true << true;
    }
    void pickShowsTheRecipeAtItsPosition()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(bool, pictureVisible);
        QFETCH(bool, pictureEmpty);
        writeBreakfasts();
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(w, u"Image1"_s);
        QCOMPARE(listed(w), (QStringList{u"Баница"_s, u"Попара"_s, u"Филии"_s}));
        // Picking the row without a picture first makes the later pick show that the picture comes
        // back.
        pick(w, 1); // the recipe without a picture first: the next pick must bring the picture back
        pick(w, row);
        QCOMPARE(shownText(w, u"NameDB"_s), name);
        auto *picture = w->findChild<shell::PictureBox *>(u"LoadImage"_s);
        QCOMPARE(picture->isVisible(), pictureVisible);
        QCOMPARE(picture->picture().isEmpty(), pictureEmpty);
        if (row == 0) {
            QCOMPARE(shownText(w, u"KaloriiDB"_s), u"300 ккал"_s);
            QCOMPARE(shownText(w, u"PorciiDB"_s), u"4"_s);
            // The CRLF stored in the products is shown as a plain line break.
            QCOMPARE(shownText(w, u"ProductsDB"_s), u"кори\nсирене"_s);
            QCOMPARE(shownText(w, u"BurnDB"_s), u"Печете."_s);
            QCOMPARE(picture->picture().size(), QSize(40, 30));
        }
        QVERIFY(messages.shown.isEmpty());
    }

    void arrowKeysPickToo()
    {
        writeBreakfasts();
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(w, u"Image1"_s);
        pick(w, 0);
        // The Down key moves the list from Баница to Попара, and the window shows it as a pick
        // would.
        QTest::keyClick(list(w), Qt::Key_Down);
        QCOMPARE(shownText(w, u"NameDB"_s), u"Попара"_s);
    }

    void reopeningEmptiesTheListButKeepsStatusAndPicture()
    {
        writeBreakfasts();
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        // A freshly opened window's status holds only the label, before any category is chosen.
        QCOMPARE(browsertest::status(w), u"Кухня : "_s);
        clickSpot(w, u"Image1"_s);
        pick(w, 0);
        const QString statusLine = browsertest::status(w);
        w->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        // Reopening returns the same window object; its list and fields are emptied, but the
        // status line and the last picture are kept.
        QCOMPARE(openFromMainMenu(forms, u"BurzaKuhnia"_s), w);
        QVERIFY(listed(w).isEmpty());
        for (const QString &field :
             {u"NameDB"_s, u"KaloriiDB"_s, u"PorciiDB"_s, u"ProductsDB"_s, u"BurnDB"_s})
            QCOMPARE(shownText(w, field), QString());
        QCOMPARE(browsertest::status(w), statusLine);
        auto *picture = w->findChild<shell::PictureBox *>(u"LoadImage"_s);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().bytes(), fixture::jpegBytes(40, 30));

        // A window with one category lists it again on every showing.
        insertRecipes(recipesFile(), kitchen, {recipe(u"Шишчета"_s, u"Грил кухня"_s)});
        w->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        browser::CuisineWindow *grill = openFromMainMenu(forms, u"GrilKuhnia"_s);
        QCOMPARE(listed(grill), QStringList{u"Шишчета"_s});
        insertRecipes(recipesFile(), kitchen, {recipe(u"Кебапчета"_s, u"Грил кухня"_s)});
        grill->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        QCOMPARE(openFromMainMenu(forms, u"GrilKuhnia"_s), grill);
        QCOMPARE(listed(grill), (QStringList{u"Кебапчета"_s, u"Шишчета"_s}));
    }

    void rowWrittenElsewhereShowsOnTheNextChoice()
    {
        writeBreakfasts();
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(w, u"Image1"_s);
        insertRecipes(recipesFile(), kitchen, {recipe(u"Мекици"_s, u"Бърза Кухня - Закуски"_s)});
        // A row written after the listing is not seen until the category is chosen again.
        QCOMPARE(listed(w).size(), 3);
        clickSpot(w, u"Image1"_s);
        QCOMPARE(listed(w), (QStringList{u"Баница"_s, u"Мекици"_s, u"Попара"_s, u"Филии"_s}));
        // The status counts the four rows of the new listing.
        QCOMPARE(browsertest::status(w), u"Бърза Кухня - Закуски  4  рецепти"_s);
    }

    // A NULL name stops the listing with the conversion error; the status line is left alone.
    void nullNameStopsTheListing()
    {
        fixture::Recipe nameless = recipe(QString(), u"Грил кухня"_s);
        // The name is set to a NULL variant, not an empty text.
        nameless.name = QVariant();
        insertRecipes(
            recipesFile(), kitchen,
            {recipe(u"Шишчета"_s, u"Грил кухня"_s), nameless, recipe(u"Кебапчета"_s, u"Грил кухня"_s)});
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"GrilKuhnia"_s);
        // The NULL name sorts before the others, so the listing stops before any name is added.
        QVERIFY(listed(w).isEmpty()); // NULL sorts first
        // One message, with the conversion error's text.
        QCOMPARE(messages.texts(),
                 QStringList{u"Could not convert variant of type (Null) into type (String)"_s});
        // The status line keeps its initial text.
        QCOMPARE(browsertest::status(w), u"Кухня : "_s);
    }

    // When the list and the shared table no longer agree, a pick shows nothing rather than
    // another recipe, and says nothing.
    void pickWhenTheTableMovedOnShowsNothing()
    {
        // The two windows share one table: after the sweets window lists and picks Торта, the fast
        // window's picks at rows 0 and 2 must show nothing.
        writeBreakfasts();
        insertRecipes(recipesFile(), kitchen, {recipe(u"Торта"_s, u"Сладкарска Кухня - Сладкиши"_s)});
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *fast = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(fast, u"Image1"_s);
        pick(fast, 0);
        browser::CuisineWindow *sweets = window(forms, 6);
        sweets->show();
        clickSpot(sweets, u"Image2"_s);
        pick(sweets, 0);
        for (int row : {0, 2}) {
            pick(fast, row);
            for (const QString &field : {u"NameDB"_s, u"KaloriiDB"_s, u"ProductsDB"_s})
                QCOMPARE(shownText(fast, field), QString());
            // The picture box is hidden and no recipe counts as shown.
            QVERIFY(!fast->findChild<shell::PictureBox *>(u"LoadImage"_s)->isVisible());
            QCOMPARE(fast->shownRecipe(), nullptr);
        }
        // The sweets window still shows its own pick.
        QCOMPARE(shownText(sweets, u"NameDB"_s), u"Торта"_s);
        QVERIFY(messages.shown.isEmpty());
    }

    // A listing that failed to read the file leaves the old names in the list and the table
    // closed: picks then show nothing and raise no error of their own.
    void pickAfterAFailedListingShowsNothing()
    {
        writeBreakfasts();
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(w, u"Image1"_s);
        pick(w, 0);
        const QString file = folder().path(recipesFile());
        // Renaming the file away makes the next listing fail; the single message must name the
        // file's path.
        QVERIFY(QFile::rename(file, file + u".away"_s));
        clickSpot(w, u"Image1"_s);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown.first().text.contains(file), qPrintable(messages.shown.first().text));
        // With the file back, the old three names are still listed, yet each pick shows nothing
        // and raises no second message.
        QVERIFY(QFile::rename(file + u".away"_s, file));
        QCOMPARE(listed(w).size(), 3);
        for (int row : {1, 0}) {
            pick(w, row);
            QCOMPARE(shownText(w, u"NameDB"_s), QString());
        }
        QCOMPARE(messages.shown.size(), 1);
    }

    // A row that another program deleted since the listing still shows what the listing read;
    // its picture is gone with it.
    void pickOfARowDeletedElsewhere()
    {
        writeBreakfasts();
        fixture::ScriptedMessages messages;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"BurzaKuhnia"_s);
        clickSpot(w, u"Image1"_s);
        // The row is deleted by another connection after the listing.
        fixture::RawDb(folder().path(recipesFile())).exec(u"DELETE FROM kitchen WHERE Name = 'Баница'"_s);
        pick(w, 0);
        // The name still comes from the listing, while the picture is empty.
        QCOMPARE(shownText(w, u"NameDB"_s), u"Баница"_s);
        QVERIFY(w->findChild<shell::PictureBox *>(u"LoadImage"_s)->picture().isEmpty());
        QVERIFY(messages.shown.isEmpty());
    }

    void menu()
    {
        yastovnik::Forms forms;
        // The popup menu of window 9 holds five actions and four separators, named N1 to N9; the
        // separators have the even numbers.
        auto *popup = window(forms, 9)->findChild<QMenu *>(u"PopupMenu"_s);
        QStringList items;
        for (QAction *action : popup->actions())
            items << action->objectName() + u' ' + (action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(items, (QStringList{u"N1 Добави калории"_s, u"N2 -"_s, u"N3 Добави порции"_s, u"N4 -"_s,
                                     u"N5 Добави в любими рецепти"_s, u"N6 -"_s, u"N7 Настройки"_s, u"N8 -"_s,
                                     u"N9 Преглед и отпечатване"_s}));
        // Each action's icon is compared with the artwork menu image of that index.
        const QList<std::pair<QString, int>> images{
            {u"N1"_s, 9}, {u"N3"_s, 9}, {u"N5"_s, 10}, {u"N7"_s, 5}, {u"N9"_s, 8}};
        for (const auto &[name, image] : images) {
            QCOMPARE(popup->findChild<QAction *>(name)->icon().pixmap(16, 16).toImage(),
                     artwork::menuImage(image).pixmap(16, 16).toImage());
        }
    }

    // The first row has no settings file and expects the defaults; the second writes the font and
    // both colours, with Color as the background and ColorFont as the text colour.
    void appearanceFollowsTheSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("no settings file") << QByteArray() << u"Comic Sans MS"_s << QColor(Qt::black)
                                          << shell::toColour(shell::colours::gradientInactiveCaption);
        QTest::newRow("chosen") << QByteArray(
                                       "[Settings]\r\nFont=DejaVu Serif\r\nColor=65280\r\nColorFont=255\r\n")
                                << u"DejaVu Serif"_s << QColor(255, 0, 0) << QColor(0, 255, 0);
    }
    void appearanceFollowsTheSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, face);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // An empty ini means no settings file is written at all.
        if (!ini.isEmpty())
            folder().writeSettings(ini);
        yastovnik::Forms forms;
        browser::CuisineWindow *w = openFromMainMenu(forms, u"SezonnaKuhnia"_s);
        for (const QString &name :
             {u"NameListBox"_s, u"ProductsDB"_s, u"BurnDB"_s, u"KaloriiDB"_s, u"PorciiDB"_s}) {
            QWidget *control = w->findChild<QWidget *>(name);
            QCOMPARE(control->font().family(), face);
            // Every listed control uses the font at 8 points, with the chosen text colour on the
            // chosen background.
            QCOMPARE(control->font().pointSize(), 8);
            QCOMPARE(control->palette().color(QPalette::Text), text);
            QCOMPARE(control->palette().color(QPalette::Base), background);
        }
        // The name label uses the same face, in bold, with the text colour as its window-text
        // colour.
        auto *name = w->findChild<QLabel *>(u"NameDB"_s);
        QCOMPARE(name->font().family(), face);
        QVERIFY(name->font().bold());
        QCOMPARE(name->palette().color(QPalette::WindowText), text);
    }
};

QTEST_MAIN(TestCuisine)
#include "tst_cuisine.moc"
