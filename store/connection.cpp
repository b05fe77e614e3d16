#include "connection.h"

#include "busywait.h"
#include "collation.h"
#include "connectionstring.h"
#include "errors.h"

#include "text/readfile.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {
// Another process writing the same file holds it for milliseconds; wait rather than fail.
constexpr std::chrono::milliseconds busyTimeout(15000);
// How long the store sleeps between two looks at a lock it waits for.
constexpr int busyPollMs = 10;

BusyWait *busyWait = nullptr;
} // namespace

void setBusyWait(BusyWait *wait)
{
    busyWait = wait;
}

Connection::Connection(const QString &connectionString, QObject *parent)
    : QObject(parent), m_file(dataSourceOf(connectionString))
{
    connect();
}

Connection::~Connection()
{
    disconnect();
}

sqlite3 *Connection::acquire()
{
    if (!m_db)
        connect();
    ++m_users;
    return m_db;
}

void Connection::release()
{
    if (m_users > 0 && --m_users == 0)
        disconnect();
}

QString Connection::path() const
{
    return QDir::current().absoluteFilePath(m_file);
}

void Connection::connect()
{
    const QString path = this->path();
    const QFileInfo info(path);
    if (!info.exists())
        throw StoreError(u"Could not find file '%1'."_s.arg(QDir::toNativeSeparators(path)));
    if (const QString reason = text::notAFileReason(info); !reason.isEmpty())
        throw StoreError(u"Cannot open the file '%1': %2."_s.arg(path, reason));
    if (!info.isReadable())
        throw StoreError(u"Cannot open the file '%1': permission denied."_s.arg(path));

    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw StoreError(u"Cannot open the file '%1': %2."_s.arg(path, reason));
    }
    sqlite3_busy_handler(db, &Connection::waitForLock, this);
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema is the first real read: it tells a database from any other file.
    const int schema = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    endWait();
    if (schema != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        if ((schema & 0xff) == SQLITE_NOTADB)
            throw StoreError(u"Unrecognized database format '%1'."_s.arg(path));
        throw StoreError(u"Cannot open the file '%1': %2."_s.arg(path, reason));
    }
    installLike(db);
    m_db = db;
}

void Connection::disconnect()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int Connection::waitForLock(void *data, int attempt)
{
    auto *connection = static_cast<Connection *>(data);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        connection->m_waitStarted = now;
        if (!connection->m_waiting && busyWait)
            busyWait->begin();
        connection->m_waiting = true;
    }
    if (now - connection->m_waitStarted >= busyTimeout)
        return 0;
    sqlite3_sleep(busyPollMs);
    if (busyWait)
        busyWait->poll();
    return 1;
}

void Connection::endWait() const
{
    if (!m_waiting)
        return;
    m_waiting = false;
    if (busyWait)
        busyWait->end();
}

void Connection::check(int resultCode) const
{
    endWait();
    switch (resultCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_READONLY:
        throw StoreError(u"Cannot update. The database '%1' is read-only."_s.arg(m_file));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw StoreError(u"The database '%1' is locked by another user; try again."_s.arg(m_file));
    default:
        throw StoreError(u"The database '%1' reports an error: %2."_s.arg(
            path(), QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(resultCode))));
    }
}

} // namespace store
