#pragma once

#include <QString>

#include <sqlite3.h>

namespace store {

class Connection;

// A prepared statement that finalizes itself.
class Statement
{
public:
    Statement(const Connection &connection, sqlite3 *db, const QString &sql);
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    sqlite3_stmt *get() const { return m_statement; }
    // Steps once; true while a row is there. Fails with the engine's message.
    bool step();
    void bind(int index, const QVariant &value);

private:
    const Connection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
};

// "name" with inner double quotes doubled.
QString quotedIdentifier(const QString &name);

} // namespace store
