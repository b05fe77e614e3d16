// Times the favourites program's compaction of a favourites file of 500 recipes with pictures
// after half of them were removed, beside SQLite's own VACUUM INTO of the same file, in the same
// process, and prints both with their ratio; and beside SQLite's VACUUM of the file in place,
// which, like the compaction, writes the live file in a journaled transaction.
#include "timing.h"

#include "store/compaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString live = u"Data/kitchen_favorites.rec"_s;
const QString base = u"base.rec"_s;

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// 500 recipes with pictures of 30 to 50 KB (random bytes: as incompressible as JPEG), half of
// them removed again, so that the file is about 20 MB with half of it free.
void writeBase()
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(base).constData(), &db);
    exec(db,
         "CREATE TABLE favorites (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Products TEXT, Burn TEXT, "
         "Kalorii TEXT, Porcii TEXT, Pictures BLOB, Kuhnia TEXT)");
    exec(db, "BEGIN");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO favorites (Name, Products, Burn, Kalorii, Porcii, Pictures, Kuhnia) "
                       "VALUES (?, ?, ?, '320 ккал', '4 порции', ?, 'Бърза Кухня - Закуски')",
                       -1, &insert, nullptr);
    QRandomGenerator random(500);
    for (int i = 0; i < 500; ++i) {
        const QByteArray name = u"Любима рецепта %1"_s.arg(i).toUtf8();
        const QByteArray products = u"2 яйца, 200 г брашно, 1 ч.ч. мляко\n"_s.repeated(8).toUtf8();
        const QByteArray method = u"Разбъркайте продуктите и печете 30 минути.\n"_s.repeated(12).toUtf8();
        QByteArray picture(30000 + int(random.bounded(20000)), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
        sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, products.constData(), int(products.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, method.constData(), int(method.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 4, picture.constData(), int(picture.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    exec(db, "DELETE FROM favorites WHERE ID % 2 = 0");
    sqlite3_close(db);
}

void restore()
{
    QFile::remove(live);
    QFile::remove(u"vacuumed.rec"_s);
    if (!QFile::copy(base, live))
        throw std::runtime_error("cannot copy the favourites file");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QDir().mkpath(u"Data"_s);
    writeBase();
    std::printf("favourites file: %.1f MB, half of its 500 recipes removed\n",
                double(QFile(base).size()) / 1e6);

    const double compaction = medianMs(restore, [] {
        store::compactDatabase(
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data/kitchen_favorites.rec;"_s,
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=TempCopy.mdb;Jet OLEDB:Engine type=5;"_s);
    });
    const double vacuumInto = medianMs(restore, [] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(live).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        exec(db, "VACUUM INTO 'vacuumed.rec'");
        sqlite3_close(db);
    });
    // What SQLite needs to compact the live file in place, as safely: for comparison only.
    const double vacuum = medianMs(restore, [] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(live).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        exec(db, "VACUUM");
        sqlite3_close(db);
    });
    std::printf("compaction %8.2f ms   SQLite VACUUM INTO %8.2f ms   ratio %5.2f\n", compaction, vacuumInto,
                compaction / vacuumInto);
    std::printf("compaction %8.2f ms   SQLite VACUUM      %8.2f ms   ratio %5.2f\n", compaction, vacuum,
                compaction / vacuum);
    return 0;
}
