#include "compaction.h"

#include "connection.h"
#include "connectionstring.h"
#include "errors.h"
#include "sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {

// A connection's database handle while it is in use.
class Held
{
public:
    explicit Held(Connection &connection) : m_connection(connection), m_db(connection.acquire()) {}
    ~Held() { m_connection.release(); }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    sqlite3 *db() const { return m_db; }

private:
    Connection &m_connection;
    sqlite3 *m_db;
};

// Copies one database into another in the destination's own write transaction; finishing it
// before it is done rolls that transaction back.
class Backup
{
public:
    Backup(const Connection &destination, sqlite3 *to, sqlite3 *from)
        : m_backup(sqlite3_backup_init(to, "main", from, "main"))
    {
        if (!m_backup)
            destination.check(sqlite3_errcode(to));
    }
    ~Backup() { finish(); }
    Backup(const Backup &) = delete;
    Backup &operator=(const Backup &) = delete;

    int step(int pages) { return sqlite3_backup_step(m_backup, pages); }
    // The error of a failed step reaches the destination's message only here.
    int finish()
    {
        const int rc = m_backup ? sqlite3_backup_finish(m_backup) : SQLITE_OK;
        m_backup = nullptr;
        return rc;
    }

private:
    sqlite3_backup *m_backup;
};

// Counts every change of the file, by this connection or any other, as of the connection's
// latest look at it.
unsigned dataVersion(sqlite3 *db)
{
    unsigned version = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

// Puts the copy back over the live file if nothing was committed since the copy was taken; the
// check is made while the put-back holds the file exclusively, so no commit can slip in after it.
bool putBack(Connection &live, sqlite3 *db, unsigned copiedVersion, const QString &copy)
{
    Connection compacted(copy);
    const Held from(compacted);
    Backup backup(live, db, from.db());
    const auto fail = [&](int rc) {
        const int finished = backup.finish();
        live.check(finished != SQLITE_OK ? finished : rc);
    };
    const int locked = backup.step(0);
    if (locked != SQLITE_OK)
        fail(locked);
    if (dataVersion(db) != copiedVersion)
        return false;
    const int copied = backup.step(-1);
    if (copied != SQLITE_DONE)
        fail(copied);
    live.check(backup.finish());
    return true;
}

} // namespace

void compactDatabase(const QString &source, const QString &copy)
{
    const QString copyPath = QDir::current().absoluteFilePath(dataSourceOf(copy));
    const QFileInfo copyInfo(copyPath);
    if (copyInfo.exists() || copyInfo.isSymLink())
        throw StoreError(u"Cannot compact the database: the file '%1' already exists."_s.arg(copyPath));

    Connection live(source);
    const Held held(live);
    // From here on the copy is ours; it never outlives the compaction.
    const struct RemoveCopy
    {
        QString path;
        ~RemoveCopy() { QFile::remove(path); }
    } removeCopy{copyPath};

    {
        Statement vacuumInto(live, held.db(), u"VACUUM INTO ?"_s);
        vacuumInto.bind(1, copyPath);
        vacuumInto.step();
    }
    // The copy was read in one transaction, so it holds the file as of this version.
    const unsigned copiedVersion = dataVersion(held.db());
    if (!putBack(live, held.db(), copiedVersion, u"Data Source="_s + copyPath))
        Statement(live, held.db(), u"VACUUM"_s).step();
}

} // namespace store
