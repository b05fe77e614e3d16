#include "connection.h"

#include "collation.h"
#include "connectionstring.h"
#include "errors.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {
// Another process writing the same file holds it for milliseconds; wait rather than fail.
constexpr int busyTimeoutMs = 15000;
} // namespace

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

void Connection::connect()
{
    const QString path = QDir::current().absoluteFilePath(m_file);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw StoreError(u"Could not find file '%1'."_s.arg(QDir::toNativeSeparators(path)));
    if (!info.isReadable())
        throw StoreError(u"Cannot open the file '%1': permission denied."_s.arg(path));

    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw StoreError(u"Cannot open the file '%1': %2."_s.arg(path, reason));
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema is the first real read: it tells a database from any other file.
    const int schema = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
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

void Connection::check(int resultCode) const
{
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
        throw StoreError(m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                              : QString::fromUtf8(sqlite3_errstr(resultCode)));
    }
}

} // namespace store
