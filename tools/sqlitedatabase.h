#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace databuilder {

// A database built in memory and taken out whole as the bytes of a database file, so the file
// can be written in one piece.
class SqliteDatabase final
{
public:
    SqliteDatabase();

    void execute(const QString &sql);
    // Inserts one row per call; a null QVariant or a null QString is NULL, a QByteArray a blob.
    class Insert;
    Insert prepareInsert(const QString &table, const QStringList &columns);

    QByteArray fileBytes() const;

private:
    struct Close
    {
        void operator()(sqlite3 *db) const;
    };
    std::unique_ptr<sqlite3, Close> m_db;
};

class SqliteDatabase::Insert final
{
public:
    void row(const QVariantList &values);

private:
    friend class SqliteDatabase;
    struct Finalize
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    Insert(sqlite3 *db, sqlite3_stmt *statement) : m_db(db), m_statement(statement) {}
    sqlite3 *m_db;
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

// A name quoted for SQL ("Моите Рецепти", "Вид на продуктите").
QString quotedName(const QString &name);

} // namespace databuilder
