/*
 * Ties one write transaction to a connection handle: it is acquired and begun at once in the
 * constructor, committed by commit(), and otherwise rolled back and released in the destructor.
 */
#include "transaction.h"

#include "connection.h"
#include "sql.h"

using namespace Qt::Literals::StringLiterals;

namespace store {

WriteTransaction::WriteTransaction(Connection &connection)
    : m_connection(connection), m_db(connection.acquire())
{
    try {
        Statement(m_connection, m_db, u"BEGIN IMMEDIATE"_s).step();
    } catch (...) {
        m_connection.release();
        throw;
    }
    m_open = true;
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_connection.release();
}

void WriteTransaction::commit()
{
    Statement(m_connection, m_db, u"COMMIT"_s).step();
    // Cleared only after COMMIT succeeds; if COMMIT throws, m_open stays true and the destructor
    // rolls back.
    m_open = false;
}

} // namespace store
