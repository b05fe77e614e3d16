#pragma once

#include "dataset.h"

namespace store {

// A data set over one named table. Edits, inserts and deletions are written to the file at once.
// Rows are read when first needed, and picture columns only when a picture is asked for.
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
    bool readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &rows) override;
    void readRows(std::vector<Row> &rows, int column, const QString &value) override;
    QByteArray readBlob(const Row &row, int column) override;

private:
    // Rows matching `where`, with one bound value when it is not null.
    void selectRows(const QString &where, const QVariant &bound, std::vector<Row> &rows) const;

    QString m_tableName;
};

} // namespace store
