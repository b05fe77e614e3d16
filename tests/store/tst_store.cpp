/*
 * Tests the store layer against recipe files in a new working folder per test, through
 * store::Connection, store::Table and store::Query. Each test seeds rows straight into the file
 * with fixture::RawDb, outside the store, as another program would, and then opens a set and
 * checks what it lists, what reaches the file and which error messages come back. Several tests
 * also start the STORE_WRITER program as separate processes to write the same file at once. A
 * test's asserts are the rules the store must keep: snapshots only change on reopen or refresh,
 * text is cut to 50 characters, and every error names its file.
 */
#include "fixture.h"

#include "store/busywait.h"
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/errors.h"
#include "store/names.h"
#include "store/query.h"
#include "store/table.h"
#include "store/uniquename.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using fixture::Recipe;
namespace names = store::names;

namespace {

// The same file as shortForm's Data Source, with '/' in place of '\'; m_folder->path turns it into
// the absolute path that the error messages name.
const QString recipesFile = u"Data/kitchen_recepies.rec"_s;
const QString shortForm =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_recepies.rec;Persist Security Info=False"_s;

// Moves from the first row to eof, collecting one column's text. walkEndsOnTheLastRow shows that
// eof still leaves the last row current, so a caller can read that row afterwards. A Query must
// pass its own column, such as the alias Result.
QStringList namesOf(store::DataSet &set, const QString &column = names::Name)
{
    QStringList list;
    for (set.first(); !set.eof(); set.next())
        list << set.fieldByName(column).text();
    return list;
}

// Bytes this process has read from files so far.
qint64 bytesRead()
{
    // Returns -1 when the file cannot be opened or has no rchar line; picturesStayUnreadUntilShown
    // then skips.
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// How a recipe table can be laid out in a file: the columns' order, and an index on the category.
enum class Layout { PicturesBeforeKuhnia, PicturesLast, PicturesLastIndexed };

// Replaces the kitchen table from createAllStores, so IDs count again from 1. Only the column
// order and the Kuhnia index change between layouts, so any difference in what a set lists or
// reads comes from the layout alone.
void createKitchenIn(Layout layout, const QString &file)
{
    fixture::RawDb db(file);
    db.exec(u"DROP TABLE kitchen"_s);
    if (layout == Layout::PicturesBeforeKuhnia) {
        db.exec(u"CREATE TABLE kitchen (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Products TEXT, "
                u"Burn TEXT, Kalorii TEXT, Porcii TEXT, Pictures BLOB, Kuhnia TEXT)"_s);
        return;
    }
    db.exec(u"CREATE TABLE kitchen (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Products TEXT, "
            u"Burn TEXT, Kalorii TEXT, Porcii TEXT, Kuhnia TEXT, Pictures BLOB)"_s);
    if (layout == Layout::PicturesLastIndexed)
        db.exec(u"CREATE INDEX kitchen_Kuhnia ON kitchen (Kuhnia)"_s);
}

// The connection is declared first, so it is built before the table that points to it and
// destroyed after it. Open::Lazily goes through openLazily, the path that defers reading rows and
// pictures.
struct Kitchen
{
    store::Connection connection{shortForm};
    store::Table table{&connection};
    enum class Open { AtOnce, Lazily };
    Kitchen(const QString &name = names::kitchen, Open how = Open::AtOnce)
    {
        table.setTableName(name);
        if (how == Open::Lazily)
            table.openLazily();
        else
            table.open();
    }
};

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<fixture::WorkFolder> m_folder;

    // Writes through a separate handle, not through any open set, so an open table only sees the
    // row after close and open, or refresh.
    void addKitchen(const Recipe &r)
    {
        fixture::insertRecipe(m_folder->path(recipesFile), names::kitchen, r);
    }
    // Opens its own handle on every call, so the value is what the file holds, whatever a set's
    // snapshot shows.
    QVariant raw(const QString &sql, const QList<QVariant> &values = {})
    {
        return fixture::RawDb(m_folder->path(recipesFile)).value(sql, values);
    }

private slots:
    void init()
    {
        // A new folder with every store per test, so no test sees another test's rows; cleanup
        // deletes it by resetting the pointer.
        m_folder = std::make_unique<fixture::WorkFolder>();
        m_folder->createAllStores();
    }
    void cleanup() { m_folder.reset(); }

    void dataSourceOfConnectionStrings_data()
    {
        QTest::addColumn<QString>("connectionString");
        QTest::addColumn<QString>("file");
        QTest::newRow("short form") << shortForm << u"Data/kitchen_recepies.rec"_s;
        // Data Source sits among many keys and its value holds a blank.
        QTest::newRow("long form")
            << u"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=Favour "
               u"Advice\\energy.fad;Mode=Share Deny None;"
               u"Extended Properties=\"\";Persist Security Info=False;Jet OLEDB:System database=\"\";"
               u"Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine Type=5;"
               u"Jet OLEDB:Database Locking Mode=1;Jet OLEDB:Global Partial Bulk Ops=2;"
               u"Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
               u"Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
               u"Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
               u"Jet OLEDB:SFP=False"_s
            << u"Favour Advice/energy.fad"_s;
        // The key is matched regardless of letter case, a quoted value keeps its ';', and the key
        // may come last with no ';' after it.
        QTest::newRow("quoted, other case, at the end")
            << u"provider=x;data source=\"Data\\a;b.rec\""_s << u"Data/a;b.rec"_s;
        // A trailing ';' after the value is not part of the path.
        QTest::newRow("run-time form")
            << u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_favorites.rec;"_s
            << u"Data/kitchen_favorites.rec"_s;
    }
    void dataSourceOfConnectionStrings()
    {
        QFETCH(QString, connectionString);
        QFETCH(QString, file);
        QCOMPARE(store::dataSourceOf(connectionString), file);
    }

    void badFilesFailWithTheirPath_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << u"Favour Advice/dpm.fad"_s << QByteArray() << u"dpm"_s
                                 << u"Could not find file '%1'."_s;
        QTest::newRow("not a database")
            << u"Favour Advice/dpm.fad"_s << QByteArray("BM this is a bitmap, not a database ...") << u"dpm"_s
            << u"Unrecognized database format '%1'."_s;
        QTest::newRow("no such table")
            << u"Data/kitchen_recepies.rec"_s << QByteArray() << u"kitchens"_s
            << u"Cannot find the table 'kitchens' in 'Data/kitchen_recepies.rec'."_s;
    }
    void badFilesFailWithTheirPath()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, table);
        QFETCH(QString, message);
        // Only the dpm rows touch the file: it is removed, and written again only when there is
        // content. The "no such table" row keeps the kitchen file, which has no table named
        // kitchens.
        if (table == u"dpm"_s) {
            QFile::remove(file);
            if (!content.isEmpty()) {
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
        }
        try {
            // Backslashes as the connection strings write them; the message then names the file
            // with '/'.
            store::Connection connection(
                u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1"_s.arg(QString(file).replace(u'/', u'\\')));
            store::Table t(&connection);
            t.setTableName(table);
            t.open();
            QFAIL("opened");
        } catch (const store::StoreError &e) {
            // Messages with %1 expect the absolute path, e.g. "Could not find file
            // '<folder>/Favour Advice/dpm.fad'.", while the missing-table message keeps the path
            // as the string gave it.
            QCOMPARE(e.message(), message.contains(u"%1"_s) ? message.arg(m_folder->path(file)) : message);
        }
        QVERIFY2(!QFile::exists(file) || !content.isEmpty() || table != u"dpm"_s,
                 "a missing file must never be created");
    }

    void storeErrorsNameTheirFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << u"folder"_s << u"Cannot open the file '%1': Is a directory."_s;
        QTest::newRow("a FIFO") << u"fifo"_s << u"Cannot open the file '%1': Not a regular file."_s;
        QTest::newRow("a damaged page")
            << u"page"_s << u"The database '%1' reports an error: database disk image is malformed."_s;
        QTest::newRow("a missing column") << u"column"_s << u"Field 'Kuhnia' not found in '%1'."_s;
    }
    void storeErrorsNameTheirFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        const QString path = m_folder->path(recipesFile);
        // The recipe file is swapped for something that is no regular file; the FIFO gets mode
        // 0600.
        if (damage == u"folder"_s || damage == u"fifo"_s) {
            QVERIFY(QFile::remove(path));
            QVERIFY(damage == u"folder"_s ? QDir().mkdir(path)
                                          : mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (damage == u"page"_s) {
            // Forty rows of 2000 letters each, so the table fills pages past the first and
            // overwriting one page damages recipe data.
            for (int i = 0; i < 40; ++i)
                addKitchen({u"Рецепта %1"_s.arg(i), QString(2000, u'п')});
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(4096)); // the page after the schema: the recipes' first page
            file.write(QByteArray(4096, '\xff'));
        } else {
            // The new table has only ID and Name, so the filter on Kuhnia names a column the file
            // lacks.
            fixture::RawDb db(path);
            db.exec(u"DROP TABLE kitchen"_s);
            db.exec(u"CREATE TABLE kitchen (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)"_s);
        }
        try {
            // The error may come from open in the constructor or from setFilter; both lie inside
            // the try.
            Kitchen k;
            k.table.setFilter(u"Kuhnia = 'Грил кухня'"_s);
            QFAIL("no error");
        } catch (const store::StoreError &e) {
            QCOMPARE(e.message(), message.arg(path));
        }
        // Only the folder case should still be a directory afterwards; no new database was made in
        // its place.
        QCOMPARE(QFileInfo(path).isDir(), damage == u"folder"_s); // nothing replaced what was there
    }

    void snapshotShowsOtherWritersOnlyAfterReopen()
    {
        addKitchen({u"Б"_s});
        addKitchen({u"А"_s});
        Kitchen k;
        QCOMPARE(namesOf(k.table), QStringList({u"Б"_s, u"А"_s})); // stored order
        addKitchen({u"В"_s});
        // The row written after open is not counted: the set lists what was there when it opened.
        QCOMPARE(k.table.recordCount(), 2);
        // Set before close so the check after reopen shows that the sort was dropped.
        k.table.setSort(names::Name);
        k.table.close();
        QVERIFY(!k.connection.isConnected()); // the file is let go with the last open set
        k.table.open();
        QVERIFY(k.connection.isConnected());
        QCOMPARE(k.table.sort(), QString()); // a reopened table keeps no sort
        // Stored order again, since the sort is gone; В comes last as it was inserted last.
        QCOMPARE(namesOf(k.table), QStringList({u"Б"_s, u"А"_s, u"В"_s}));
    }

    void filterListsExactlyItsValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << u"Грил кухня"_s << QStringList{u"Кебапчета"_s, u"Кюфтета"_s};
        QTest::newRow("apostrophe") << u"Кухня 'на село'"_s << QStringList{u"Качамак"_s};
        QTest::newRow("case differs") << u"грил кухня"_s << QStringList{};
        QTest::newRow("no rows") << u"Празнична Кухня"_s << QStringList{};
    }
    void filterListsExactlyItsValue()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        // Шишчета has a trailing blank and Без кухня has no Kuhnia; neither may match "Грил
        // кухня".
        addKitchen({u"Кюфтета"_s, {}, {}, {}, {}, {}, u"Грил кухня"_s});
        addKitchen({u"Кебапчета"_s, {}, {}, {}, {}, {}, u"Грил кухня"_s});
        addKitchen({u"Шишчета"_s, {}, {}, {}, {}, {}, u"Грил кухня "_s});
        addKitchen({u"Без кухня"_s});
        addKitchen({u"Качамак"_s, {}, {}, {}, {}, {}, u"Кухня 'на село'"_s});
        Kitchen k;
        k.table.setFiltered(false);
        // Each apostrophe is doubled inside the SQL literal, e.g. 'Кухня ''на село'''. The filter
        // is changed while off and then turned on again.
        k.table.setFilter(u"Kuhnia = '%1'"_s.arg(QString(value).replace(u"'"_s, u"''"_s)));
        k.table.setFiltered(true);
        k.table.setSort(names::Name);
        // The "case differs" row lists nothing, so the filter compares letter case exactly.
        QCOMPARE(k.table.recordCount(), expected.size());
        QCOMPARE(k.table.eof(), expected.isEmpty());
        QStringList listed;
        while (!k.table.eof()) { // the fill starts where the sort left the cursor
            listed << k.table.fieldByName(names::Name).requiredText();
            k.table.next();
        }
        QCOMPARE(listed, expected);
    }

    void anyLayoutListsTheSameRows_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("pictures before Kuhnia") << Layout::PicturesBeforeKuhnia;
        QTest::newRow("pictures last") << Layout::PicturesLast;
        QTest::newRow("pictures last, indexed") << Layout::PicturesLastIndexed;
    }
    void anyLayoutListsTheSameRows()
    {
        QFETCH(Layout, layout);
        createKitchenIn(layout, m_folder->path(recipesFile));
        const QByteArray picture = fixture::jpegBytes(64, 48);
        addKitchen({u"Кюфтета"_s, {}, {}, {}, {}, picture, u"Грил кухня"_s});
        addKitchen({u"Баница"_s, {}, {}, {}, {}, {}, u"Бърза кухня"_s});
        addKitchen({u"Кебапчета"_s, {}, {}, {}, {}, {}, u"Грил кухня"_s});
        addKitchen({u"Без кухня"_s});
        // Opened lazily, and first is called before the filter is set, so the rows are read before
        // any filter exists.
        Kitchen k(names::kitchen, Kitchen::Open::Lazily);
        k.table.first();
        k.table.setFiltered(false);
        k.table.setFilter(u"Kuhnia = 'Грил кухня'"_s);
        k.table.setFiltered(true);
        k.table.setSort(names::Name);
        QCOMPARE(k.table.recordCount(), 2);
        // With the sort on Name, Кебапчета comes before Кюфтета.
        QCOMPARE(namesOf(k.table), QStringList({u"Кебапчета"_s, u"Кюфтета"_s}));
        // namesOf left the cursor on Кюфтета, last by Name and the one row with a picture, so its
        // bytes must come back whole from a lazily read set.
        QCOMPARE(k.table.fieldByName(u"Pictures"_s).bytes(), picture);

        // A set read for one filter still shows every row of the table once the filter changes.
        k.table.setFiltered(false);
        // All four rows, still sorted by Name, though the set was read while the filter was on.
        QCOMPARE(namesOf(k.table), QStringList({u"Баница"_s, u"Без кухня"_s, u"Кебапчета"_s, u"Кюфтета"_s}));
        k.table.setFilter(u"Kuhnia = 'Бърза кухня'"_s);
        k.table.setFiltered(true);
        QCOMPARE(namesOf(k.table), QStringList({u"Баница"_s}));

        // A row added while only one category is read joins the snapshot and becomes current.
        Kitchen grill(names::kitchen, Kitchen::Open::Lazily);
        grill.table.setFilter(u"Kuhnia = 'Грил кухня'"_s);
        grill.table.setFiltered(true);
        // Only the two grill rows are read so far.
        QCOMPARE(grill.table.recordCount(), 2);
        grill.table.append();
        grill.table.fieldByName(names::Name).setText(u"Шишчета"_s);
        grill.table.fieldByName(names::Kuhnia).setText(u"Грил кухня"_s);
        grill.table.post();
        QCOMPARE(grill.table.fieldByName(names::Name).text(), u"Шишчета"_s);
        // The posted row counts at once and is current.
        QCOMPARE(grill.table.recordCount(), 3);
        grill.table.setFiltered(false);
        // Five rows: the four seeded ones and Шишчета, which joined the snapshot when it was
        // posted.
        QCOMPARE(grill.table.recordCount(), 5);

        // Opening without reading still finds a missing table at once.
        store::Table missing(&k.connection);
        missing.setTableName(u"липсваща"_s);
        QVERIFY_THROWS_EXCEPTION(store::StoreError, missing.openLazily());
        // A failed openLazily leaves the table closed.
        QVERIFY(!missing.isOpen());
    }

    void picturesStayUnreadUntilShown_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("pictures last, whole table") << Layout::PicturesLast << false;
        QTest::newRow("pictures last, one category") << Layout::PicturesLast << true;
        QTest::newRow("pictures last, indexed, one category") << Layout::PicturesLastIndexed << true;
    }
    void picturesStayUnreadUntilShown()
    {
        QFETCH(Layout, layout);
        QFETCH(bool, filtered);
        // Without a byte counter the read limit checked below cannot be measured.
        if (bytesRead() < 0)
            QSKIP("this system does not count the bytes a process reads");
        createKitchenIn(layout, m_folder->path(recipesFile));
        // Five pictures of 400 KiB each, 409600 bytes apiece; rows with odd i get Кухня 1, so the
        // filter keeps i = 1 and 3, two rows.
        const QByteArray picture(400 * 1024, 'j');
        for (int i = 0; i < 5; ++i)
            addKitchen({u"Рецепта %1"_s.arg(i), {}, {}, {}, {}, picture, u"Кухня %1"_s.arg(i % 2)});
        // Taken before Kitchen opens, so opening, filtering and sorting all count.
        const qint64 before = bytesRead();
        Kitchen k(names::kitchen, Kitchen::Open::Lazily);
        if (filtered) {
            k.table.setFilter(u"Kuhnia = 'Кухня 1'"_s);
            k.table.setFiltered(true);
        }
        k.table.setSort(names::Name);
        QCOMPARE(namesOf(k.table).size(), filtered ? 2 : 5);
        // The current row has a picture; isNull must answer without reading it.
        QVERIFY(!k.table.fieldByName(u"Pictures"_s).isNull());
        // Less than one picture's size read in all, so no picture was read to open, filter, sort
        // or list the names.
        QCOMPARE_LT(bytesRead() - before, picture.size());
        QCOMPARE(k.table.fieldByName(u"Pictures"_s).bytes(), picture); // shown: read now
    }

    void sortsNamesInBulgarianOrder()
    {
        // Expected order: letter case is ignored first, and on equal letters lower case comes
        // first (гювеч before Гювеч); a name that is a prefix of another comes first; щ, ъ, ю and
        // я keep the alphabet's order.
        const QStringList sorted{u"агнешко"_s, u"Баница"_s,        u"гювеч"_s,  u"Гювеч"_s,
                                 u"ечемик"_s,  u"Ечемик с гъби"_s, u"щрудел"_s, u"Ъглови кифлички"_s,
                                 u"Юфка"_s,    u"Ябълки"_s};
        // Inserted out of order, so the stored order cannot pass for the sorted one.
        for (const QString &n : {sorted[7], sorted[2], sorted[9], sorted[0], sorted[5], sorted[3], sorted[8],
                                 sorted[1], sorted[6], sorted[4]})
            addKitchen({n});
        Kitchen k;
        k.table.setSort(names::Name);
        QCOMPARE(namesOf(k.table), sorted);
    }

    void walkEndsOnTheLastRow()
    {
        // The fourth field of a Recipe is Kalorii; the rows get IDs 1 and 2.
        addKitchen({u"първа"_s, {}, {}, u"100"_s});
        addKitchen({u"последна"_s, {}, {}, u"200"_s});
        Kitchen k;
        k.table.first();
        k.table.next();
        QVERIFY(!k.table.eof());
        k.table.next();
        // Moving past the last row sets eof yet keeps that row current, with its Kalorii still
        // readable.
        QVERIFY(k.table.eof());
        QVERIFY(k.table.hasCurrentRow());
        QCOMPARE(k.table.fieldByName(names::Kalorii).text(), u"200"_s);
        // moveTo counts rows from 0, so 0 is the first row.
        k.table.moveTo(0);
        QCOMPARE(k.table.fieldByName(names::Name).text(), u"първа"_s);
    }

    void requiredTextFailsOnNull()
    {
        // Name and Products are both NULL.
        addKitchen({QVariant(), QVariant()});
        Kitchen k;
        // text turns NULL into an empty string; requiredText refuses it.
        QCOMPARE(k.table.fieldByName(names::Products).text(), QString());
        QVERIFY_THROWS_EXCEPTION(store::ConversionError, k.table.fieldByName(names::Name).requiredText());
        try {
            k.table.fieldByName(names::Name).requiredText();
        } catch (const store::StoreError &e) {
            QCOMPARE(e.message(), u"Could not convert variant of type (Null) into type (String)"_s);
        }
        // An unknown column fails when it is looked up, not when it is read.
        QVERIFY_THROWS_EXCEPTION(store::StoreError, k.table.fieldByName(u"Nosuch"_s));
    }

    void writesReachTheFileAtOnce()
    {
        addKitchen({u"Таратор"_s, {}, {}, u"90"_s});
        Kitchen k;
        // Sixty characters: the sentence padded with '!', longer than the store keeps.
        const QString sixty =
            QString(u"Калориите на тази рецепта са изчислени за една порция и"_s).leftJustified(60, u'!');
        k.table.edit();
        k.table.fieldByName(names::Kalorii).setText(sixty);
        k.table.post();
        // Both the file and the current row keep only the first 50 characters, so the set shows
        // what was stored.
        QCOMPARE(raw(u"SELECT Kalorii FROM kitchen"_s).toString(), sixty.left(50));
        QCOMPARE(k.table.fieldByName(names::Kalorii).text(), sixty.left(50));

        // A 5000-letter memo and a picture with zero bytes inside it must both come back whole,
        // with no cut at 50 and none at the first zero.
        const QString longMemo = QString(5000, u'ж');
        const QByteArray picture = fixture::jpegBytes() + QByteArray(3, '\0') + "tail";
        k.table.append();
        k.table.fieldByName(names::Name).setText(sixty);
        k.table.fieldByName(names::Products).setText(longMemo);
        k.table.fieldByName(u"Pictures"_s).setBytes(picture);
        k.table.post();
        const auto rows =
            fixture::RawDb(m_folder->path(recipesFile))
                .rows(u"SELECT ID, Name, Products, Pictures, Kuhnia, Kalorii FROM kitchen ORDER BY ID"_s);
        QCOMPARE(rows.size(), 2);
        // The new row's ID is 2, one after the seeded row.
        QCOMPARE(rows[1][0].toLongLong(), 2);
        QCOMPARE(rows[1][1].toString(), sixty.left(50));
        QCOMPARE(rows[1][2].toString(), longMemo);
        QCOMPARE(rows[1][3].toByteArray(), picture);
        // Fields never set stay NULL in the file, not empty strings.
        QVERIFY(rows[1][4].isNull());
        QVERIFY(rows[1][5].isNull());
        QCOMPARE(k.table.fieldByName(names::Name).text(), sixty.left(50)); // the new row is current
        QCOMPARE(k.table.recordCount(), 2);
    }

    void editOfARowGoneElsewhereFails()
    {
        addKitchen({u"Мусака"_s});
        Kitchen k;
        // The row is deleted behind the open set, which still shows it as current.
        fixture::RawDb(m_folder->path(recipesFile)).exec(u"DELETE FROM kitchen"_s);
        k.table.edit();
        k.table.fieldByName(names::Porcii).setText(u"4"_s);
        QVERIFY_THROWS_EXCEPTION(store::StoreError, k.table.post());
        // After the failed post the set is back in Browse, with no edit left pending.
        QCOMPARE(k.table.state(), store::DataSet::State::Browse);
    }

    // On an empty table there is no current row: reads give NULL or empty bytes, and writes fail.
    void noCurrentRowReadsNullAndRefusesEdits()
    {
        Kitchen k;
        QVERIFY(!k.table.hasCurrentRow());
        QVERIFY(k.table.eof());
        QVERIFY(k.table.fieldByName(names::Kalorii).isNull());
        QVERIFY(k.table.fieldByName(u"Pictures"_s).bytes().isEmpty());
        QVERIFY_THROWS_EXCEPTION(store::StoreError, k.table.edit());
        QVERIFY_THROWS_EXCEPTION(store::StoreError, k.table.fieldByName(names::Kalorii).setText(u"x"_s));
    }

    void appendUnlessNamedTestsTheStoredName_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        const QString sixty =
            QString(u"Пиле с ориз и зеленчуци, печено в глинен гювеч"_s).leftJustified(60, u'.');
        QTest::newRow("the same name") << u"Таратор"_s << u"Таратор"_s << false;
        // The store keeps 50 characters, so the sixty-character name would be stored as the
        // existing one and counts as present.
        QTest::newRow("longer than the store keeps") << sixty.left(50) << sixty << false;
        // Letter case and trailing blanks are compared exactly, so these names are new.
        QTest::newRow("another letter case") << u"Таратор"_s << u"таратор"_s << true;
        QTest::newRow("a trailing blank") << u"Таратор"_s << u"Таратор "_s << true;
    }
    void appendUnlessNamedTestsTheStoredName()
    {
        QFETCH(QString, existing);
        QFETCH(QString, name);
        QFETCH(bool, added);
        addKitchen({u"Боб"_s});
        Kitchen k;
        // Not in k's snapshot, so appendUnlessNamed has to look at the file, not at the rows read.
        addKitchen({existing}); // by another program, after the table was read
        const bool result = store::appendUnlessNamed(
            k.table, name, [&k] { k.table.fieldByName(names::Kalorii).setText(u"120"_s); });
        QCOMPARE(result, added);
        // Боб and the existing row, plus one when the name was added.
        QCOMPARE(raw(u"SELECT count(*) FROM kitchen"_s).toInt(), added ? 3 : 2);
        if (added) {
            QCOMPARE(raw(u"SELECT Kalorii FROM kitchen WHERE Name = ?"_s, {name}).toString(), u"120"_s);
        } else {
            QCOMPARE(k.table.fieldByName(names::Name).text(), existing); // on the row of that name
            QCOMPARE(k.table.state(), store::DataSet::State::Browse);
        }
    }

    void appendUnlessNamedWaitsForAnotherWriter()
    {
        addKitchen({u"Боб"_s});
        fixture::RawDb other(m_folder->path(recipesFile));
        // Holds the write lock, so the adder's write must wait.
        other.exec(u"BEGIN IMMEDIATE"_s); // another program in the middle of adding a recipe
        QProcess adder;
        adder.start(QStringLiteral(STORE_WRITER), {m_folder->path(), u"once"_s, u"Баница"_s});
        QVERIFY(adder.waitForStarted());
        QTest::qWait(500); // the adder has read the table by now, or waits to
        // The same name lands while the adder waits; only one Баница may end up in the file.
        other.exec(u"INSERT INTO kitchen (Name) VALUES ('Баница')"_s);
        other.exec(u"COMMIT"_s);
        // Thirty seconds, long enough for the adder's busy wait to end once the lock is freed.
        QVERIFY(adder.waitForFinished(30000));
        QVERIFY2(adder.exitCode() == 3, adder.readAllStandardError().constData()); // the name was there
        QCOMPARE(raw(u"SELECT count(*) FROM kitchen WHERE Name = 'Баница'"_s).toInt(), 1);
    }

    void aWaitForAnotherProgramIsReported()
    {
        addKitchen({u"Мусака"_s});
        Kitchen k;
        fixture::RawDb other(m_folder->path(recipesFile));
        // Locks the whole file, so the post below has to wait.
        other.exec(u"BEGIN EXCLUSIVE"_s);
        struct Recorder final : store::BusyWait
        {
            int begun = 0, polls = 0, ended = 0;
            std::function<void()> fifthPoll;
            void begin() override { ++begun; }
            void poll() override
            {
                // The fifth poll commits, which frees the lock, so exactly five polls, one begin
                // and one end are expected.
                if (++polls == 5)
                    fifthPoll();
            }
            void end() override { ++ended; }
        } recorder;
        recorder.fifthPoll = [&other] { other.exec(u"COMMIT"_s); };
        store::setBusyWait(&recorder);
        // Removes the recorder even when a check below returns early, so no later wait calls into
        // this stack object after it is gone.
        const auto uninstall = qScopeGuard([] { store::setBusyWait(nullptr); });
        k.table.edit();
        k.table.fieldByName(names::Porcii).setText(u"4"_s);
        k.table.post();
        QCOMPARE(recorder.begun, 1);
        QCOMPARE(recorder.polls, 5);
        QCOMPARE(recorder.ended, 1);
        QCOMPARE(raw(u"SELECT Porcii FROM kitchen"_s).toString(), u"4"_s);
    }

    void deleteRefreshLocate()
    {
        // IDs 1 to 4: Боб, Агнешко, Вариво, Агнешко; each row's Kalorii is its name plus "
        // калории".
        for (const QString &n : {u"Боб"_s, u"Агнешко"_s, u"Вариво"_s, u"Агнешко"_s})
            addKitchen({n, {}, {}, QString(n + u" калории"_s)});
        Kitchen k;
        k.table.setSort(names::Name);
        // With the sort on Name both Агнешко rows come first; locate stops on the first, ID 2.
        QVERIFY(k.table.locate(names::Name, u"Агнешко"_s));
        QCOMPARE(k.table.fieldByName(u"ID"_s).text(), u"2"_s); // the first of equal names
        // locate compares letter case exactly.
        QVERIFY(!k.table.locate(names::Name, u"агнешко"_s));
        QCOMPARE(k.table.fieldByName(u"ID"_s).text(), u"2"_s); // a failed locate leaves the cursor
        // Deletes ID 2 from the file and from the set.
        k.table.deleteCurrent();
        QCOMPARE(raw(u"SELECT count(*) FROM kitchen"_s).toInt(), 3);
        QCOMPARE(k.table.recordCount(), 3);
        addKitchen({u"Ботуш"_s});
        // Unlike the snapshot, refresh brings in Ботуш, added by another writer.
        k.table.refresh();
        QCOMPARE(k.table.sort(), names::Name); // refresh keeps the order
        // Агнешко here is the row with ID 4.
        QCOMPARE(namesOf(k.table), QStringList({u"Агнешко"_s, u"Боб"_s, u"Ботуш"_s, u"Вариво"_s}));
    }

    void picturesAreReadWhenAskedFor()
    {
        const QByteArray picture = fixture::jpegBytes(64, 48);
        addKitchen({u"Със снимка"_s, {}, {}, {}, {}, picture});
        // Non-NULL but empty, unlike the row after it, which has no picture at all.
        addKitchen({u"Празна снимка"_s, {}, {}, {}, {}, QByteArray("")});
        addKitchen({u"Без снимка"_s});
        Kitchen k;
        // In stored order: the picture, then an empty non-NULL value, then NULL, which reads as
        // empty bytes.
        const QList<std::pair<bool, QByteArray>> expected{{false, picture}, {false, {}}, {true, {}}};
        for (const auto &[isNull, bytes] : expected) {
            QCOMPARE(k.table.fieldByName(u"Pictures"_s).isNull(), isNull);
            QCOMPARE(k.table.fieldByName(u"Pictures"_s).bytes(), bytes);
            k.table.next();
        }
    }

    void likeSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("other letter case") << u"ЧОРБА"_s << QStringList{u"Боб чорба"_s, u"Чорба от леща"_s};
        // The text is bound as a value, yet % and _ in it still act as wildcards, so % matches
        // every name.
        QTest::newRow("percent") << u"%"_s
                                 << QStringList{u"Боб чорба"_s, u"Чорба от леща"_s, u"Шопска 'салата'"_s,
                                                u"Вино \"Мавруд\""_s, u"Ястие 50%"_s};
        // _ stands for one letter, and letter case is ignored: б_б matches Боб.
        QTest::newRow("underscore") << u"б_б"_s << QStringList{u"Боб чорба"_s};
        // Every name holds a blank.
        QTest::newRow("blank") << u" "_s
                               << QStringList{u"Боб чорба"_s, u"Чорба от леща"_s, u"Шопска 'салата'"_s,
                                              u"Вино \"Мавруд\""_s, u"Ястие 50%"_s};
        QTest::newRow("apostrophe") << u"'салата'"_s << QStringList{u"Шопска 'салата'"_s};
        QTest::newRow("double quote") << u"\"Мавруд"_s << QStringList{u"Вино \"Мавруд\""_s};
        // Bound, not pasted into the SQL, so it matches nothing and the table survives with five
        // rows.
        QTest::newRow("sql in the text") << u"\"; DROP TABLE kitchen; --"_s << QStringList{};
        QTest::newRow("nothing") << u"пица"_s << QStringList{};
    }
    void likeSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        for (const QString &n :
             {u"Боб чорба"_s, u"Чорба от леща"_s, u"Шопска 'салата'"_s, u"Вино \"Мавруд\""_s, u"Ястие 50%"_s})
            addKitchen({n});
        store::Connection connection(shortForm);
        store::Query query(&connection);
        // The bound text is wrapped in % on both sides, so it may match anywhere in Name.
        query.setSql(u"SELECT Name AS Result FROM kitchen WHERE Name LIKE '%' || ? || '%'"_s);
        query.addBindValue(text);
        query.open();
        QCOMPARE(namesOf(query, u"Result"_s), expected);
        QCOMPARE(raw(u"SELECT count(*) FROM kitchen"_s).toInt(), 5);
    }

    void badQueryFailsAndStaysClosed()
    {
        store::Connection connection(shortForm);
        store::Query query(&connection);
        // The trailing AND makes the SQL invalid.
        query.setSql(u"SELECT Name AS Result FROM kitchen WHERE Name LIKE \"%\"\"%\""_s + u" AND"_s);
        QVERIFY_THROWS_EXCEPTION(store::StoreError, query.open());
        QVERIFY(!query.isOpen());
    }

    void severalProcessesWriteOneTable()
    {
        addKitchen({u"начало"_s});
        // Holds its own snapshot while the writers run; after reopen it must see all their rows.
        Kitchen reader; // a third program holding the file open the whole time
        constexpr int rows = 40;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (const QString &tag : {u"а"_s, u"б"_s, u"в"_s}) {
            auto p = std::make_unique<QProcess>();
            // Each writer appends rows tagged "<tag>-<i>" and after each one rewrites the first
            // row's Kalorii, so all three keep writing the same row.
            p->start(QStringLiteral(STORE_WRITER), {m_folder->path(), QString::number(rows), tag});
            writers.push_back(std::move(p));
        }
        for (auto &p : writers) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        // 1 + 3 × 40 = 121 rows: nothing lost and nothing doubled.
        QCOMPARE(raw(u"SELECT count(*) FROM kitchen"_s).toInt(), 1 + 3 * rows);
        for (const QString &tag : {u"а"_s, u"б"_s, u"в"_s})
            QCOMPARE(
                raw(u"SELECT count(*) FROM kitchen WHERE Name LIKE ?"_s, {QString(tag + u"-%"_s)}).toInt(),
                rows);
        reader.table.close();
        reader.table.open();
        QCOMPARE(reader.table.recordCount(), 1 + 3 * rows);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
