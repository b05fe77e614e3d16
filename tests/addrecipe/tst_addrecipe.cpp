/*
 * Drives the add-recipe window, TForm20, against a recipe file that fillFolder seeds with one
 * recipe, Мусака, so every stored-row count starts at one. Scripted message and dialog fixtures
 * record what the window shows and answer its file prompts. storedRows reads the file through its
 * own raw connection, so checks see what was really written. The tests cover opening and closing
 * the window, the order in which empty entries are refused, exact-name duplicates, how chosen
 * picture bytes are stored, and that a failed addition writes nothing and can be retried.
 */
#include "fixture.h"
#include "scripted.h"

#include "shell/artwidgets.h"
#include "shell/jpeg.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "store/connection.h"
#include "store/table.h"
#include "text/inifile.h"
#include "yastovnik/forms.h"
#include "yastovnik/kitchen.h"
#include "yastovnik/profile.h"
#include "yastovnik/tform20.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <jerror.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative path of the own-recipes file; the connection string in
// bitmapNamedJpgIsStoredAndFailsWhenShown names the same file with a backslash.
const QString ownRecipes = u"Data/kitchen_goshtavnik.rec"_s;
// The plain message shown after a successful addition; tests compare against it to tell success
// from refusal.
const QString added = u"Рецептата е добавена успешно!"_s;

using Kind = shell::MessageKind;
using Shown = fixture::ScriptedMessages::Shown;

// QVERIFY fails the test but returns only from this helper, so the caller goes on after a failed
// open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 12x8 solid blue BMP, readable as an image but not a JPEG; one test compares the bytes of two
// calls, so the encoding must come out the same each time.
QByteArray bitmapBytes()
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The own recipes as the file holds them: name, Kuhnia, Pictures.
QList<QList<QVariant>> storedRows()
{
    // Ordered by ID so appended rows come last and last() is the newest addition.
    return fixture::RawDb(ownRecipes)
        .rows(u"SELECT Name, Kuhnia, Pictures FROM \"Моите Рецепти\" ORDER BY ID"_s);
}

} // namespace

class TestAddRecipe : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestAddRecipe() : ProgramTest(yastovnik::profile) {}

private:
    // Sets the five entry fields by object name; an empty string leaves a field empty.
    static void type(QWidget *window, const QString &name, const QString &calories, const QString &portions,
                     const QString &products, const QString &preparation)
    {
        window->findChild<QLineEdit *>(u"NameDB"_s)->setText(name);
        window->findChild<QLineEdit *>(u"KaloriiDB"_s)->setText(calories);
        window->findChild<QLineEdit *>(u"PorciiDB"_s)->setText(portions);
        window->findChild<QPlainTextEdit *>(u"ProductsDB"_s)->setPlainText(products);
        window->findChild<QPlainTextEdit *>(u"BurnDB"_s)->setPlainText(preparation);
    }
    static void typeRecipe(QWidget *window, const QString &name)
    {
        type(window, name, u"300 ккал"_s, u"4"_s, u"продукти"_s, u"приготвяне"_s);
    }
    // Clicks a picture button found by object name; the name must exist on the window or the call
    // dereferences null.
    static void click(QWidget *window, const QString &button)
    {
        window->findChild<shell::PictureButton *>(button)->click();
    }
    static QStringList items(QWidget *window)
    {
        QStringList list;
        const auto *box = window->findChild<QListWidget *>(u"NameListBox"_s);
        for (int i = 0; i < box->count(); ++i)
            list << box->item(i)->text();
        return list;
    }
    static shell::PictureBox *preview(QWidget *window)
    {
        return window->findChild<shell::PictureBox *>(u"LoadImage"_s);
    }

    // Seeds one recipe, Мусака, so each test starts with one stored row.
    void fillFolder() override { fixture::insertRecipe(ownRecipes, u"Моите Рецепти"_s, {u"Мусака"_s}); }

private slots:

    void hotSpotOpensTheWindowAndItsCloseButtonStartsTheMyRecipesProgram()
    {
        fixture::RecordedPrograms programs;
        yastovnik::Forms forms;
        forms.Form1->show();
        QTest::mouseClick(forms.Form1->findChild<shell::HotSpot *>(u"Image6"_s), Qt::LeftButton);
        QVERIFY(forms.Form20->isVisible());
        QCOMPARE(forms.Form20->size(), QSize(893, 571));
        QCOMPARE(forms.Form20->windowModality(), Qt::NonModal);
        // byNumber(20) returns this same instance, the lookup the browser helpers rely on.
        QCOMPARE(forms.byNumber(20), forms.Form20);
        auto *close = forms.Form20->findChild<QToolButton *>(u"BitBtn1"_s);
        QCOMPARE(close->toolTip(), u"Затвори"_s);
        close->click();
        // The close button starts goshtavnik, as RecordedPrograms records, and hides the window.
        QCOMPARE(programs.started, QStringList{u"goshtavnik"_s});
        QVERIFY(!forms.Form20->isVisible());
    }

    // Each row pairs the name, products and preparation typed with the one message expected;
    // calories and portions are left empty in every row, so they are never required.
    void entriesAreCheckedInOrder_data()
    {
        QTest::addColumn<QStringList>("entries"); // name, products, preparation
        QTest::addColumn<QList<Shown>>("shown");
        // The first empty field is reported: an empty name wins even when the others are empty
        // too.
        QTest::newRow("all empty") << QStringList{{}, {}, {}}
                                   << QList<Shown>{
                                          {Kind::Information, u"Моля, въведете име на рецептата!"_s}};
        QTest::newRow("name only") << QStringList{u"Боб"_s, {}, {}}
                                   << QList<Shown>{{Kind::Information, u"Моля, въведете продуктите!"_s}};
        QTest::newRow("no preparation")
            << QStringList{u"Боб"_s, u"боб"_s, {}}
            << QList<Shown>{{Kind::Information, u"Моля, въведете начина на приготвяне!"_s}};
        // Only emptiness counts: a blank or a line break is not trimmed away, so the recipe is
        // added.
        QTest::newRow("blanks and line breaks are entries")
            << QStringList{u" "_s, u"\n"_s, u" "_s} << QList<Shown>{{Kind::Plain, added}};
    }
    void entriesAreCheckedInOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QList<Shown>, shown);
        fixture::ScriptedMessages messages;
        yastovnik::TForm20 window;
        type(&window, entries[0], {}, {}, entries[1], entries[2]);
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown, shown);
        // Success leaves the seeded row plus the new one, 2; any refusal leaves only the seeded
        // row, 1.
        QCOMPARE(storedRows().size(), shown.first().kind == Kind::Plain ? 2 : 1);
    }

    // Names are compared as they are: a change of case or a trailing blank is a different name.
    void duplicatesAreExactNames()
    {
        fixture::ScriptedMessages messages;
        yastovnik::TForm20 window;
        const QString refused = u"Рецепта с такова име вече съществува, моля задайте друго име!"_s;
        typeRecipe(&window, u"Мусака"_s);
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown, (QList<Shown>{{Kind::Plain, refused}}));
        QCOMPARE(window.findChild<QLineEdit *>(u"NameDB"_s)->text(), u"Мусака"_s); // kept for correcting

        for (const QString &name : {u"мусака"_s, u"Мусака "_s}) {
            typeRecipe(&window, name);
            click(&window, u"AddRec"_s);
            QCOMPARE(messages.shown.last(), (Shown{Kind::Plain, added}));
        }
        // A name this window added itself is known to it too.
        typeRecipe(&window, u"мусака"_s);
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown.last(), (Shown{Kind::Plain, refused}));
        // Мусака, мусака and Мусака with a trailing blank; the second мусака was refused.
        QCOMPARE(storedRows().size(), 3);
    }

    void recipeIsStoredWithThePictureBytesAndNoCuisine()
    {
        fixture::ScriptedMessages messages;
        fixture::ScriptedDialogs dialogs;
        // Bytes after the JPEG data show that the file is stored byte for byte, not decoded and
        // encoded again.
        const QByteArray jpeg = fixture::jpegBytes(64, 48) + QByteArray("trailing bytes stay");
        writeFile(folder().path(u"снимка.jpg"_s), jpeg);
        dialogs.files.enqueue(folder().path(u"снимка.jpg"_s));
        yastovnik::TForm20 window;

        click(&window, u"AddPic"_s);
        QCOMPARE(dialogs.fileTitles, QStringList{u"Избери картинка"_s});
        QCOMPARE(dialogs.fileFilters.first(),
                 (QStringList{u"All (*.jpg;*.jpeg;)"_s, u"JPEG Image File (*.jpg)"_s,
                              u"JPEG Image File (*.jpeg)"_s}));
        QVERIFY(preview(&window)->isVisibleTo(&window));
        QCOMPARE(preview(&window)->picture().size(), QSize(64, 48));

        type(&window, u"Боб чорба"_s, u"250"_s, u"6"_s, u"боб\nлук"_s, u"вари се"_s);
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown, (QList<Shown>{{Kind::Plain, added}}));
        // ID = 2 relies on the seeded row having ID 1 and this being the first addition.
        const auto row =
            fixture::RawDb(ownRecipes)
                .rows(
                    u"SELECT Name, Kalorii, Porcii, Products, Burn, Kuhnia, Pictures FROM \"Моите Рецепти\" WHERE ID = 2"_s);
        QCOMPARE(row.first().mid(0, 5),
                 (QList<QVariant>{u"Боб чорба"_s, u"250"_s, u"6"_s, u"боб\nлук"_s, u"вари се"_s}));
        // Kuhnia is left NULL by this window.
        QVERIFY(row.first().at(5).isNull());
        QCOMPARE(row.first().at(6).toByteArray(), jpeg);

        // The fields are emptied; the picture stays chosen and shown, and goes with the next recipe.
        for (const QString &name : {u"NameDB"_s, u"KaloriiDB"_s, u"PorciiDB"_s})
            QVERIFY(window.findChild<QLineEdit *>(name)->text().isEmpty());
        QVERIFY(window.findChild<QPlainTextEdit *>(u"ProductsDB"_s)->toPlainText().isEmpty());
        QCOMPARE(window.picturePath(), folder().path(u"снимка.jpg"_s));
        QVERIFY(preview(&window)->isVisibleTo(&window));
        typeRecipe(&window, u"Леща"_s);
        click(&window, u"AddRec"_s);
        // Column 2 of storedRows is Pictures; the second recipe gets the same bytes because the
        // chosen path stays.
        QCOMPARE(storedRows().last().at(2).toByteArray(), jpeg);
        QCOMPARE(items(&window), (QStringList{u"Мусака"_s, u"Боб чорба"_s, u"Леща"_s}));
    }

    void withoutAPictureThePictureIsNull()
    {
        fixture::ScriptedMessages messages;
        yastovnik::TForm20 window;
        // After one addition the list holds the stored names, seed included.
        QVERIFY(items(&window).isEmpty()); // filled only by an addition
        typeRecipe(&window, u"Салата"_s);
        click(&window, u"AddRec"_s);
        const auto rows = storedRows();
        // Columns 1 and 2 are Kuhnia and Pictures: with no picture chosen, both stay NULL.
        QVERIFY(rows.last().at(1).isNull() && rows.last().at(2).isNull());
        QVERIFY(!preview(&window)->isVisibleTo(&window));
        QCOMPARE(items(&window), (QStringList{u"Мусака"_s, u"Салата"_s}));
    }

    // A BMP file named .jpg: choosing it shows a JPEG error yet keeps the path, the recipe stores
    // its bytes untouched, and loading them back from the field throws.
    void bitmapNamedJpgIsStoredAndFailsWhenShown()
    {
        fixture::ScriptedMessages messages;
        fixture::ScriptedDialogs dialogs;
        writeFile(folder().path(u"bitmap.jpg"_s), bitmapBytes());
        dialogs.files.enqueue(folder().path(u"bitmap.jpg"_s));
        yastovnik::TForm20 window;
        click(&window, u"AddPic"_s);
        // JERR_NO_SOI is libjpeg's code for data that does not begin with a JPEG start-of-image
        // marker.
        const QString jpegError = u"JPEG error #%1"_s.arg(JERR_NO_SOI);
        QCOMPARE(messages.shown, (QList<Shown>{{Kind::Error, jpegError}}));
        QCOMPARE(window.picturePath(), folder().path(u"bitmap.jpg"_s));

        typeRecipe(&window, u"Сарми"_s);
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown.last(), (Shown{Kind::Plain, added}));
        QCOMPARE(storedRows().last().at(2).toByteArray(), bitmapBytes());

        // A second connection through the store layer, so the field is read back through the
        // program's own path.
        store::Connection connection(
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_goshtavnik.rec"_s);
        store::Table table(&connection);
        table.setTableName(u"Моите Рецепти"_s);
        table.open();
        // locate moves the table onto the Сарми row so fieldByName reads its picture.
        QVERIFY(table.locate(u"Name"_s, u"Сарми"_s));
        shell::PictureBox box(u"LoadImage"_s, QRect(0, 0, 100, 100), nullptr);
        // Loading straight from the field throws JpegError to the caller.
        QVERIFY_THROWS_EXCEPTION(shell::JpegError,
                                 shell::LoadJpegFromField(&box, table.fieldByName(u"Pictures"_s)));
    }

    // A picture chosen, then gone or replaced by something that cannot be read, before the recipe
    // is added: the error is shown and no row is written, not even a part of one.
    void unreadablePictureStoresNothing_data()
    {
        // false only deletes the file; true also puts a folder of the same name in its place, so
        // the path exists but is not a readable file.
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced by a folder") << true;
    }
    void unreadablePictureStoresNothing()
    {
        QFETCH(bool, folderInItsPlace);
        fixture::ScriptedMessages messages;
        fixture::ScriptedDialogs dialogs;
        const QString path = folder().path(u"снимка.jpg"_s);
        writeFile(path, fixture::jpegBytes());
        dialogs.files.enqueue(path);
        yastovnik::TForm20 window;
        click(&window, u"AddPic"_s);
        QVERIFY(QFile::remove(path));
        if (folderInItsPlace)
            QVERIFY(QDir().mkdir(path));

        typeRecipe(&window, u"Гювеч"_s);
        // The picture file is read when adding, not when choosing, so the missing file is found
        // here.
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().kind, Kind::Error);
        // Only the start of the message is fixed; the rest is not compared, and the full text is
        // printed on failure.
        QVERIFY2(messages.shown.first().text.startsWith(u"Cannot open file \"%1\". "_s.arg(path)),
                 qPrintable(messages.shown.first().text));
        // Still only the seeded row: nothing was written.
        QCOMPARE(storedRows().size(), 1);
        // The typed name is kept after the failure.
        QCOMPARE(window.findChild<QLineEdit *>(u"NameDB"_s)->text(), u"Гювеч"_s);

        // Nothing is left half-done: with a picture that can be read again, the same recipe goes in.
        writeFile(folder().path(u"друга.jpg"_s), fixture::jpegBytes());
        dialogs.files.enqueue(folder().path(u"друга.jpg"_s));
        click(&window, u"AddPic"_s);
        // Nothing is typed again: the fields still hold Гювеч, and with a readable picture it is
        // added.
        click(&window, u"AddRec"_s);
        QCOMPARE(messages.shown.last(), (Shown{Kind::Plain, added}));
        QCOMPARE(items(&window), (QStringList{u"Мусака"_s, u"Гювеч"_s}));
        QCOMPARE(storedRows().last().at(2).toByteArray(), fixture::jpegBytes());
    }
};

QTEST_MAIN(TestAddRecipe)
#include "tst_addrecipe.moc"
