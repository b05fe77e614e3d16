#pragma once

#include "dataset.h"

namespace store {

// A data set over one named table. Edits, inserts and deletions are written to the file at once.
// Picture columns are read from the file when a picture is asked for, not with the snapshot.
class Table final : public DataSet
{
    Q_OBJECT
public:
    explicit Table(Connection *connection, QObject *parent = nullptr);

    // Only while closed.
    void setTableName(const QString &name);
    QString tableName() const { return m_tableName; }

    void edit();
    void append();
    void post();
    void cancel();
    void deleteCurrent();
    // Reads the snapshot again, keeping the filter and the sort; the cursor goes to the first row.
    void refresh();

protected:
    void readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &rows) override;
    QByteArray readBlob(const Row &row, int column) override;

private:
    void readRows(sqlite3 *db, const QString &where, qint64 rowid, std::vector<Row> &rows) const;

    QString m_tableName;
};

} // namespace store
