#include "dataset.h"

#include "collation.h"
#include "connection.h"
#include "errors.h"
#include "names.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {

int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull()); // NULL first
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return compareBulgarian(a.toString(), b.toString());
    const QPartialOrdering order = QVariant::compare(a, b);
    return order == QPartialOrdering::Less ? -1 : (order == QPartialOrdering::Greater ? 1 : 0);
}

} // namespace

// ---- Field ----------------------------------------------------------------------------------

QString Field::name() const
{
    return m_set->m_columns[size_t(m_index)].name;
}

QVariant Field::value() const
{
    return m_set->valueAt(m_index);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::text() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

QString Field::requiredText() const
{
    if (isNull())
        throw ConversionError();
    return text();
}

QByteArray Field::bytes() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return v.isNull() ? QByteArray() : v.toString().toUtf8();
}

void Field::setText(const QString &text)
{
    m_set->setPending(m_index, names::isShortText(name()) ? names::cutShortText(text) : text);
}

void Field::setBytes(const QByteArray &bytes)
{
    // A picture column always holds bytes, never NULL, once it is set from a (possibly empty) file.
    m_set->setPending(m_index, QVariant(bytes.isNull() ? QByteArray("") : bytes));
}

void Field::clear()
{
    m_set->setPending(m_index, QVariant());
}

// ---- DataSet --------------------------------------------------------------------------------

DataSet::DataSet(Connection *connection, QObject *parent) : QObject(parent), m_connection(connection) {}

DataSet::~DataSet()
{
    if (m_db)
        m_connection->release();
}

void DataSet::open()
{
    if (isOpen())
        return;
    sqlite3 *db = m_connection->acquire();
    try {
        std::vector<Column> columns;
        std::vector<Row> rows;
        readSnapshot(db, columns, rows);
        m_columns = std::move(columns);
        m_rows = std::move(rows);
    } catch (...) {
        m_connection->release();
        throw;
    }
    m_db = db;
    m_state = State::Browse;
    // A reopened set keeps no filter or sort: rows come in stored order.
    m_filtered = false;
    m_filterText.clear();
    m_filterColumn = -1;
    m_sortText.clear();
    m_sortKeys.clear();
    rebuild();
}

void DataSet::close()
{
    if (!isOpen())
        return;
    m_state = State::Inactive;
    m_rows.clear();
    m_columns.clear();
    m_visible.clear();
    m_buffer.clear();
    m_modified.clear();
    m_position = -1;
    m_eof = true;
    m_db = nullptr;
    m_connection->release();
    emit dataChanged();
}

void DataSet::requireOpen() const
{
    if (!isOpen())
        throw StoreError(u"Cannot perform this operation on a closed dataset."_s);
}

void DataSet::requireClosed() const
{
    if (isOpen())
        throw StoreError(u"Cannot perform this operation on an open dataset."_s);
}

void DataSet::first()
{
    requireOpen();
    m_position = m_visible.empty() ? -1 : 0;
    m_eof = m_visible.empty();
    emit dataChanged();
}

void DataSet::next()
{
    requireOpen();
    if (m_position + 1 < int(m_visible.size())) {
        ++m_position;
        m_eof = false;
    } else {
        m_eof = true;
    }
    emit dataChanged();
}

bool DataSet::eof() const
{
    return !isOpen() || m_eof;
}

void DataSet::moveTo(int position)
{
    requireOpen();
    if (m_visible.empty()) {
        m_position = -1;
        m_eof = true;
    } else {
        m_position = std::clamp(position, 0, int(m_visible.size()) - 1);
        m_eof = position >= int(m_visible.size());
    }
    emit dataChanged();
}

bool DataSet::hasCurrentRow() const
{
    return isOpen() && m_position >= 0;
}

int DataSet::recordCount() const
{
    requireOpen();
    return int(m_visible.size());
}

int DataSet::columnIndex(QStringView name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (name.compare(m_columns[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    throw StoreError(u"Field '%1' not found."_s.arg(name));
}

Field DataSet::fieldByName(QStringView name)
{
    requireOpen();
    return Field(this, columnIndex(name));
}

DataSet::Row *DataSet::currentRow()
{
    return m_position < 0 ? nullptr : &m_rows[size_t(m_visible[size_t(m_position)])];
}

const DataSet::Row *DataSet::currentRow() const
{
    return m_position < 0 ? nullptr : &m_rows[size_t(m_visible[size_t(m_position)])];
}

QVariant DataSet::valueAt(int column)
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.at(column);
    Row *row = currentRow();
    if (!row)
        return {}; // no current row reads as NULL
    if (column < 64 && (row->unreadBlobs & (quint64(1) << column))) {
        row->values[column] = readBlob(*row, column);
        row->unreadBlobs &= ~(quint64(1) << column);
    }
    return row->values.at(column);
}

void DataSet::setPending(int column, const QVariant &value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw StoreError(u"Dataset not in edit or insert mode."_s);
    m_buffer[column] = value;
    m_modified[column] = true;
    emit dataChanged();
}

void DataSet::beginEdit()
{
    m_buffer.clear();
    for (int i = 0; i < int(m_columns.size()); ++i)
        m_buffer.append(valueAt(i));
    m_modified = QList<bool>(m_buffer.size(), false);
    m_state = State::Edit;
}

void DataSet::beginInsert()
{
    m_buffer = QList<QVariant>(qsizetype(m_columns.size()));
    m_modified = QList<bool>(m_buffer.size(), false);
    m_state = State::Insert;
    emit dataChanged();
}

void DataSet::endEdit()
{
    m_buffer.clear();
    m_modified.clear();
    m_state = State::Browse;
    emit dataChanged();
}

QByteArray DataSet::readBlob(const Row &, int)
{
    return {};
}

QVariant DataSet::columnValue(sqlite3_stmt *statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        // The files hold UTF-8; Qt's decoder is faster than asking SQLite for UTF-16.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, index));
        return QVariant(QByteArray(data ? data : "", sqlite3_column_bytes(statement, index)));
    }
    default:
        return {};
    }
}

void DataSet::setFilter(const QString &filter)
{
    requireOpen();
    if (filter.trimmed().isEmpty()) {
        m_filterText = filter;
        m_filterColumn = -1;
    } else {
        static const QRegularExpression form(uR"(^\s*(\w+)\s*=\s*'((?:[^']|'')*)'\s*$)"_s);
        const QRegularExpressionMatch m = form.match(filter);
        if (!m.hasMatch())
            throw StoreError(u"The filter cannot be understood: %1"_s.arg(filter));
        m_filterColumn = columnIndex(m.capturedView(1));
        m_filterValue = m.captured(2).replace(u"''"_s, u"'"_s);
        m_filterText = filter;
    }
    if (m_filtered)
        rebuild();
}

void DataSet::setFiltered(bool on)
{
    requireOpen();
    m_filtered = on;
    rebuild();
}

bool DataSet::rowVisible(const Row &row) const
{
    if (!m_filtered || m_filterColumn < 0)
        return true;
    const QVariant &v = row.values.at(m_filterColumn);
    return !v.isNull() && v.toString() == m_filterValue;
}

void DataSet::setSort(const QString &sort)
{
    requireOpen();
    QList<SortKey> keys;
    for (const QString &part : sort.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(u' ');
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        bool descending = false;
        if (words.size() == 2 && words[1].compare(u"DESC"_s, Qt::CaseInsensitive) == 0)
            descending = true;
        else if (words.size() > 2 ||
                 (words.size() == 2 && words[1].compare(u"ASC"_s, Qt::CaseInsensitive) != 0))
            throw StoreError(u"The sort order cannot be understood: %1"_s.arg(sort));
        keys.append({columnIndex(words.first()), descending});
    }
    m_sortKeys = keys;
    m_sortText = sort;
    rebuild();
}

void DataSet::rebuild(qint64 landOnRowid)
{
    m_visible.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (rowVisible(m_rows[i]))
            m_visible.push_back(int(i));
    }
    if (!m_sortKeys.isEmpty()) {
        std::stable_sort(m_visible.begin(), m_visible.end(), [this](int a, int b) {
            for (const SortKey &key : std::as_const(m_sortKeys)) {
                const int c = compareValues(m_rows[size_t(a)].values.at(key.column),
                                            m_rows[size_t(b)].values.at(key.column));
                if (c != 0)
                    return key.descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    m_position = m_visible.empty() ? -1 : 0;
    if (landOnRowid >= 0) {
        for (size_t i = 0; i < m_visible.size(); ++i) {
            if (m_rows[size_t(m_visible[i])].rowid == landOnRowid)
                m_position = int(i);
        }
    }
    m_eof = m_visible.empty();
    emit dataChanged();
}

bool DataSet::locate(QStringView column, const QString &value)
{
    requireOpen();
    const int index = columnIndex(column);
    for (size_t i = 0; i < m_visible.size(); ++i) {
        const QVariant &v = m_rows[size_t(m_visible[i])].values.at(index);
        if (!v.isNull() && v.toString() == value) {
            m_position = int(i);
            m_eof = false;
            emit dataChanged();
            return true;
        }
    }
    return false;
}

} // namespace store
