#pragma once

#include "dataset.h"

namespace store {

// A data set over the rows of an SQL text. Values are bound as parameters, never spliced in.
class Query final : public DataSet
{
    Q_OBJECT
public:
    explicit Query(Connection *connection, QObject *parent = nullptr);

    // Only while closed; clears the bound values.
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    void addBindValue(const QVariant &value);

protected:
    bool readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &rows) override;

private:
    QString m_sql;
    QList<QVariant> m_values;
};

} // namespace store
