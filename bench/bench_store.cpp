// Times the store's work on the full-size base beside the same result read with SQLite directly,
// in the same process, and prints each pair with its ratio.
#include "timing.h"

#include "shell/jpeg.h"
#include "store/connection.h"
#include "store/names.h"
#include "store/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <unicode/coll.h>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The store receives the recipe file through this provider-style string, while Direct opens the
// same file by its plain relative path. Both resolve against the folder set in main.
const QString recipes =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_recepies.rec;Persist Security Info=False"_s;
// The same value serves as the store's filter text and as the bound parameter of the direct query,
// so both sides select the same rows.
const QString category = u"Сладкарска Кухня - Сладкиши"_s; // the largest general category

// A ratio above 1 means the store is slower: 3.00 ms against 1.50 ms prints 2.00.
void report(const char *what, double store, double direct)
{
    std::printf("%-44s store %8.2f ms   SQLite %8.2f ms   ratio %5.2f\n", what, store, direct,
                store / direct);
}

// Direct SQLite, as a program without our store would read the same results.
struct Direct
{
    sqlite3 *db = nullptr;
    // The collator is registered as the collation's user data, so it must live as long as db. The
    // destructor body closes db before this member is destroyed.
    std::unique_ptr<icu::Collator> collator;
    Direct()
    {
        sqlite3_open_v2("Data/kitchen_recepies.rec", &db, SQLITE_OPEN_READWRITE, nullptr);
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale("bg"), status));
        // With SQLITE_UTF16, SQLite passes byte lengths in native order, so halving them gives
        // UChar counts. The collator's less, equal and greater results (-1, 0, 1) serve directly
        // as the sign SQLite expects.
        sqlite3_create_collation(
            db, "bg", SQLITE_UTF16, collator.get(),
            [](void *c, int la, const void *a, int lb, const void *b) {
                UErrorCode s = U_ZERO_ERROR;
                return int(static_cast<icu::Collator *>(c)->compare(
                    static_cast<const UChar *>(a), la / 2, static_cast<const UChar *>(b), lb / 2, s));
            });
    }
    ~Direct() { sqlite3_close(db); }
    // Prepares, steps and finalizes the statement on every call, so prepare time is part of each
    // measurement. A null bind, as {} gives, leaves ?1 unbound.
    template <typename Row> void each(const char *sql, const QString &bind, Row &&row)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (!bind.isNull())
            sqlite3_bind_text16(st, 1, bind.utf16(), int(bind.size() * 2), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            row(st);
        sqlite3_finalize(st);
    }
    static QString text(sqlite3_stmt *st, int i)
    {
        return QString(static_cast<const QChar *>(sqlite3_column_text16(st, i)),
                       sqlite3_column_bytes16(st, i) / 2);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    QString base = app.arguments().value(1);
    if (base.isEmpty()) {
        base = scratch.path();
        std::printf("writing the full-size base into %s ...\n", qPrintable(base));
        if (QProcess::execute(QStringLiteral(COOKBOOK_DATA_TOOL), {u"--full"_s, base}) != 0)
            return 1;
    }
    QDir::setCurrent(base);
    // This connection is opened once, for warm reads. The open measurement below builds a fresh
    // Direct each run so that opening is timed.
    Direct direct;

    // Opening the recipe file and reading the whole snapshot of kitchen (the count needs it).
    const double openStore = medianMs([] {
        store::Connection connection(recipes);
        store::Table table(&connection);
        table.setTableName(store::names::kitchen);
        table.open();
        table.recordCount();
    });
    const double openDirect = medianMs([&] {
        Direct fresh;
        QList<QStringList> rows;
        // typeof(Pictures) is selected instead of the blob, so no picture bytes are read. Only the
        // six text columns (1 to 5 and 7) are kept.
        fresh.each("SELECT ID, Name, Products, Burn, Kalorii, Porcii, typeof(Pictures), Kuhnia FROM kitchen",
                   {}, [&](sqlite3_stmt *st) {
                       rows.append({Direct::text(st, 1), Direct::text(st, 2), Direct::text(st, 3),
                                    Direct::text(st, 4), Direct::text(st, 5), Direct::text(st, 7)});
                   });
    });
    report("open kitchen (snapshot of 2224 rows)", openStore, openDirect);

    // One category choice: close, open, filter, sort and walk the names.
    store::Connection connection(recipes);
    store::Table table(&connection);
    table.setTableName(store::names::kitchen);
    QStringList listed;
    const double fillStore = medianMs([&] {
        // Closing and renaming the table each run makes every fill start from a closed table, as a
        // category window does.
        table.close();
        table.setTableName(store::names::kitchen);
        table.openLazily(); // as the category windows do
        table.first();
        table.setFiltered(false);
        table.setFilter(u"Kuhnia = '%1'"_s.arg(category));
        table.setFiltered(true);
        table.setSort(store::names::Name);
        listed.clear();
        while (!table.eof()) {
            // The names are collected so the walk's order can be compared with SQLite's
            // bg-collated order afterwards.
            listed << table.fieldByName(store::names::Name).requiredText();
            table.next();
        }
    });
    QStringList directListed;
    const double fillDirect = medianMs([&] {
        directListed.clear();
        direct.each("SELECT Name FROM kitchen WHERE Kuhnia = ? ORDER BY Name COLLATE bg", category,
                    [&](sqlite3_stmt *st) { directListed << Direct::text(st, 0); });
    });
    report(qPrintable(u"category fill (%1 names)"_s.arg(listed.size())), fillStore, fillDirect);
    // A mismatch is only reported; the timings are still printed.
    if (listed != directListed)
        std::printf("  (the two lists differ!)\n");

    // One pick: walk to a position, read the fields and the picture, decode the picture.
    // A recipe with a picture half-way down the list.
    int position = -1;
    // The search starts half-way down the filtered, sorted list left by the last fill and stops at
    // the first row whose picture is not null. For 600 names it starts at row 300. position stays
    // -1 if no row from there on has a picture.
    for (int i = int(listed.size()) / 2; i < listed.size() && position < 0; ++i) {
        table.moveTo(i);
        if (!table.fieldByName(u"Pictures"_s).isNull())
            position = i;
    }
    const double pickStore = medianMs([&] {
        // Every run moves to the row again and reads five fields as text before decoding the
        // picture.
        table.moveTo(position);
        QStringList fields;
        for (const QString &c : {store::names::Name, store::names::Kalorii, store::names::Porcii,
                                 store::names::Products, store::names::Burn})
            fields << table.fieldByName(c).text();
        const shell::JpegPicture picture =
            shell::JpegPicture::fromBytes(table.fieldByName(u"Pictures"_s).bytes());
        picture.decode();
    });
    const double pickDirect = medianMs([&] {
        sqlite3_stmt *st = nullptr;
        // Direct SQLite keeps no cursor, so each pick repeats the filter and bg sort and skips
        // position rows with OFFSET. The statement is prepared on every run.
        sqlite3_prepare_v2(
            direct.db,
            "SELECT Name, Kalorii, Porcii, Products, Burn, Pictures FROM kitchen WHERE Kuhnia = ?1 "
            "ORDER BY Name COLLATE bg LIMIT 1 OFFSET ?2",
            -1, &st, nullptr);
        sqlite3_bind_text16(st, 1, category.utf16(), int(category.size() * 2), SQLITE_TRANSIENT);
        // position is an index into the same order the store walked, so OFFSET lands on the same
        // recipe.
        sqlite3_bind_int(st, 2, position);
        if (sqlite3_step(st) == SQLITE_ROW) {
            QStringList fields;
            // Columns 0 to 4 are the text fields and column 5 is the picture blob.
            for (int i = 0; i < 5; ++i)
                fields << Direct::text(st, i);
            const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(st, 5)),
                                   sqlite3_column_bytes(st, 5));
            shell::JpegPicture::fromBytes(bytes).decode();
        }
        sqlite3_finalize(st);
    });
    report(qPrintable(u"pick with its picture (row %1)"_s.arg(position)), pickStore, pickDirect);
    return 0;
}
