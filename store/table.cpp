#include "table.h"

#include "connection.h"
#include "errors.h"
#include "sql.h"

#include <QStringList>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {
QString noCurrentRecord(const Connection &connection)
{
    return u"Either BOF or EOF is True, or the current record has been deleted. "
           u"Requested operation requires a current record in '%1'."_s.arg(connection.path());
}

// The engine's affinity rules: a declared type naming INT is numeric, one naming CHAR, CLOB or
// TEXT stores text.
bool hasTextAffinity(const QString &type)
{
    if (type.contains(u"INT"_s, Qt::CaseInsensitive))
        return false;
    for (const QString &word : {u"CHAR"_s, u"CLOB"_s, u"TEXT"_s}) {
        if (type.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

Table::Table(Connection *connection, QObject *parent) : DataSet(connection, parent) {}

void Table::setTableName(const QString &name)
{
    requireClosed();
    m_tableName = name;
}

bool Table::readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &)
{
    Statement info(*connection(), db, u"PRAGMA table_info(%1)"_s.arg(quotedIdentifier(m_tableName)));
    while (info.step()) {
        const QString type = DataSet::columnValue(info.get(), 2).toString();
        columns.push_back({DataSet::columnValue(info.get(), 1).toString(),
                           type.contains(u"BLOB"_s, Qt::CaseInsensitive), hasTextAffinity(type)});
    }
    if (columns.empty())
        throw StoreError(u"Cannot find the table '%1' in '%2'."_s.arg(m_tableName, connection()->file()));
    return false;
}

void Table::readRows(std::vector<Row> &rows, int column, const QString &value)
{
    if (column < 0)
        selectRows(QString(), QVariant(), rows);
    else
        selectRows(u"WHERE %1 = ?"_s.arg(quotedIdentifier(m_columns[size_t(column)].name)), value, rows);
}

void Table::selectRows(const QString &where, const QVariant &bound, std::vector<Row> &rows) const
{
    // typeof() tells a NULL picture without reading the picture's bytes.
    QStringList select{u"rowid"_s};
    for (const Column &c : m_columns)
        select << (c.isBlob ? u"typeof(%1)"_s.arg(quotedIdentifier(c.name)) : quotedIdentifier(c.name));
    Statement statement(*connection(), database(),
                        u"SELECT %1 FROM %2 %3 ORDER BY rowid"_s.arg(select.join(u", "_s),
                                                                     quotedIdentifier(m_tableName), where));
    if (!bound.isNull())
        statement.bind(1, bound);
    while (statement.step()) {
        Row row;
        row.rowid = sqlite3_column_int64(statement.get(), 0);
        row.values.reserve(qsizetype(m_columns.size()));
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const int index = int(i) + 1;
            if (!m_columns[i].isBlob) {
                row.values.append(DataSet::columnValue(statement.get(), index));
            } else if (std::strcmp(
                           reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), index)),
                           "null") == 0) {
                row.values.append(QVariant());
            } else {
                row.values.append(QVariant(QByteArray()));
                row.unreadBlobs |= quint64(1) << i;
            }
        }
        rows.push_back(std::move(row));
    }
}

QByteArray Table::readBlob(const Row &row, int column)
{
    // The row may have gone since the snapshot; it then has no picture to show.
    Statement statement(*connection(), database(),
                        u"SELECT %1 FROM %2 WHERE rowid = ?"_s.arg(
                            quotedIdentifier(m_columns[size_t(column)].name), quotedIdentifier(m_tableName)));
    statement.bind(1, row.rowid);
    if (!statement.step())
        return {};
    return DataSet::columnValue(statement.get(), 0).toByteArray();
}

void Table::edit()
{
    requireOpen();
    if (state() == State::Edit)
        return;
    if (!currentRow())
        throw StoreError(noCurrentRecord(*connection()));
    beginEdit();
}

void Table::append()
{
    requireOpen();
    beginInsert();
}

void Table::cancel()
{
    if (state() == State::Edit || state() == State::Insert)
        endEdit();
}

void Table::post()
{
    if (state() != State::Edit && state() != State::Insert)
        throw StoreError(u"Dataset not in edit or insert mode."_s);
    QStringList names;
    QList<QVariant> values;
    for (int i = 0; i < m_buffer.size(); ++i) {
        if (m_modified.at(i)) {
            names << quotedIdentifier(m_columns[size_t(i)].name);
            values << m_buffer.at(i);
        }
    }
    const QString table = quotedIdentifier(m_tableName);
    try {
        if (state() == State::Edit) {
            Row *row = currentRow();
            if (!names.isEmpty()) {
                Statement update(
                    *connection(), database(),
                    u"UPDATE %1 SET %2 = ? WHERE rowid = ?"_s.arg(table, names.join(u" = ?, "_s)));
                for (int i = 0; i < values.size(); ++i)
                    update.bind(i + 1, values.at(i));
                update.bind(int(values.size()) + 1, row->rowid);
                update.step();
                if (sqlite3_changes(database()) == 0)
                    throw StoreError(u"Row cannot be located for updating in '%1'. Some values may have "
                                     u"been changed since it was last read."_s.arg(connection()->path()));
                for (int i = 0; i < m_buffer.size(); ++i) {
                    if (m_modified.at(i)) {
                        row->values[i] = m_buffer.at(i);
                        row->unreadBlobs &= ~(quint64(1) << i);
                    }
                }
            }
            endEdit();
            return;
        }
        const QString sql =
            names.isEmpty()
                ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(table)
                : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, names.join(u", "_s),
                                                           QStringList(values.size(), u"?"_s).join(u", "_s));
        Statement insert(*connection(), database(), sql);
        for (int i = 0; i < values.size(); ++i)
            insert.bind(i + 1, values.at(i));
        insert.step();
    } catch (...) {
        cancel();
        throw;
    }
    // The new row, with the key the store gave it, joins the snapshot and becomes current.
    const qint64 rowid = sqlite3_last_insert_rowid(database());
    endEdit();
    if (!rowsPending())
        selectRows(u"WHERE rowid = ?"_s, rowid, m_rows);
    rebuild(rowid);
}

void Table::deleteCurrent()
{
    requireOpen();
    cancel();
    if (!currentRow())
        throw StoreError(noCurrentRecord(*connection()));
    const qint64 rowid = currentRow()->rowid;
    Statement remove(*connection(), database(),
                     u"DELETE FROM %1 WHERE rowid = ?"_s.arg(quotedIdentifier(m_tableName)));
    remove.bind(1, rowid);
    remove.step();
    // The cursor goes to the row that followed, or to the new last row.
    const int position = currentPosition();
    qint64 landOn = -1;
    if (position + 1 < recordCount())
        landOn = rowidAt(position + 1);
    else if (position > 0)
        landOn = rowidAt(position - 1);
    std::erase_if(m_rows, [rowid](const Row &r) { return r.rowid == rowid; });
    rebuild(landOn);
}

void Table::refresh()
{
    requireOpen();
    cancel();
    rereadRows();
}

} // namespace store
