#pragma once

#include <QObject>
#include <QString>

#include <chrono>

struct sqlite3;

namespace store {

// One connection to a database file, named by a connection string. It connects when it is
// created (so a missing file fails at once, naming its path), never creates a file, and lets go
// of the file when the last open data set on it closes; opening a data set connects again.
// Several connections of several processes may read and write one file at the same time.
class Connection final : public QObject
{
    Q_OBJECT
public:
    explicit Connection(const QString &connectionString, QObject *parent = nullptr);
    ~Connection() override;

    QString file() const { return m_file; }
    // The file's full path, as messages name it.
    QString path() const;
    bool isConnected() const { return m_db != nullptr; }

    // Data sets hold the connection while they are open.
    sqlite3 *acquire();
    void release();

    // Throws StoreError with the engine's message, naming the file, for a result code other than
    // SQLITE_OK/ROW/DONE. Every call into the engine ends here, so a wait for a lock ends here too.
    void check(int resultCode) const;

private:
    void connect();
    void disconnect();
    static int waitForLock(void *connection, int attempt);
    void endWait() const;

    QString m_file;
    sqlite3 *m_db = nullptr;
    int m_users = 0;
    mutable bool m_waiting = false;
    std::chrono::steady_clock::time_point m_waitStarted;
};

} // namespace store
