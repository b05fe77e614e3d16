#include "sqlitedatabase.h"

#include "diagnostics.h"

#include <QStringList>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    throw BuildError({u"%1: %2"_s.arg(what, QString::fromUtf8(sqlite3_errmsg(db)))});
}

} // namespace

void SqliteDatabase::Close::operator()(sqlite3 *db) const
{
    sqlite3_close(db);
}

void SqliteDatabase::Insert::Finalize::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase()
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_db.reset(db);
    if (rc != SQLITE_OK)
        fail(db, u"cannot create a database in memory"_s);
}

void SqliteDatabase::execute(const QString &sql)
{
    if (sqlite3_exec(m_db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db.get(), sql);
}

SqliteDatabase::Insert SqliteDatabase::prepareInsert(const QString &table, const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names.append(quotedName(column));
    const QString sql = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
        quotedName(table), names.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s));
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        fail(m_db.get(), sql);
    return Insert(m_db.get(), statement);
}

void SqliteDatabase::Insert::row(const QVariantList &values)
{
    sqlite3_stmt *statement = m_statement.get();
    sqlite3_reset(statement);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int rc = SQLITE_OK;
        const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        if (value.isNull() || isNullText) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(statement, i + 1, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
        } else {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(statement, i + 1, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (rc != SQLITE_OK)
            fail(m_db, u"cannot bind a value"_s);
    }
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(m_db, u"cannot insert a row"_s);
}

QByteArray SqliteDatabase::fileBytes() const
{
    sqlite3_int64 size = 0;
    unsigned char *data = sqlite3_serialize(m_db.get(), "main", &size, 0);
    if (!data)
        fail(m_db.get(), u"cannot take the database out of memory"_s);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    sqlite3_free(data);
    return bytes;
}

QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace databuilder
