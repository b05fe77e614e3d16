#pragma once

struct sqlite3;

namespace store {

class Connection;

// One write transaction on a connection's file, taken at its start (BEGIN IMMEDIATE), so that a
// test of what the file holds and the write that depends on it see no other writer in between.
// It is rolled back unless committed.
class WriteTransaction final
{
public:
    explicit WriteTransaction(Connection &connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    sqlite3 *m_db;
    bool m_open = false;
};

} // namespace store
