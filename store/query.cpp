#include "query.h"

#include "connection.h"
#include "sql.h"

namespace store {

Query::Query(Connection *connection, QObject *parent) : DataSet(connection, parent) {}

void Query::setSql(const QString &sql)
{
    requireClosed();
    m_sql = sql;
    m_values.clear();
}

void Query::addBindValue(const QVariant &value)
{
    requireClosed();
    m_values.append(value);
}

bool Query::readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &rows)
{
    Statement statement(*connection(), db, m_sql);
    for (int i = 0; i < m_values.size(); ++i)
        statement.bind(i + 1, m_values.at(i));
    const int count = sqlite3_column_count(statement.get());
    for (int i = 0; i < count; ++i) {
        const char *type = sqlite3_column_decltype(statement.get(), i);
        columns.push_back({QString::fromUtf8(sqlite3_column_name(statement.get(), i)),
                           type && QByteArray(type).toUpper().contains("BLOB")});
    }
    qint64 number = 0;
    while (statement.step()) {
        Row row;
        row.rowid = ++number;
        for (int i = 0; i < count; ++i)
            row.values.append(DataSet::columnValue(statement.get(), i));
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace store
