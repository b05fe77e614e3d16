#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class Connection;
class DataSet;

// One column of a data set's current row, reached by name.
class Field
{
public:
    QString name() const;
    bool isNull() const;
    // The value as text, an empty text for NULL.
    QString text() const;
    // The value as text; NULL fails with a conversion error, as a required text must.
    QString requiredText() const;
    // The bytes of a picture column (empty for NULL).
    QByteArray bytes() const;

    // Setting a value needs the set in edit or insert state. A short text column keeps the
    // first fifty characters of a longer text.
    void setText(const QString &text);
    void setBytes(const QByteArray &bytes);
    void clear();

private:
    friend class DataSet;
    Field(DataSet *set, int index) : m_set(set), m_index(index) {}
    QVariant value() const;
    DataSet *m_set;
    int m_index;
};

// A snapshot of rows read when the set opens, with a cursor, a filter and a sort that work on
// the snapshot. Rows written through other connections show only after the set is read again.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    ~DataSet() override;

    Connection *connection() const { return m_connection; }

    void open();
    // Opens like open(), but reads the rows only when an operation first needs them, and when a
    // filter on a text column is switched on before then, only the rows it shows. The snapshot
    // is of that moment: the same for a set filtered at once or opened again before its rows
    // are used, and far less to read from a large table.
    void openLazily();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Cursor: first visible row; next visible row (sets eof on the last one and stays there).
    void first();
    void next();
    bool eof() const;
    // First, then next `position` times, announced as one move.
    void moveTo(int position);
    bool hasCurrentRow() const;
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }

    Field fieldByName(QStringView name);

    // A filter "Column = 'text'" (single quotes inside doubled), shown rows only when switched on.
    void setFilter(const QString &filter);
    QString filter() const { return m_filterText; }
    void setFiltered(bool on);
    // "Column [ASC|DESC][, ...]" in Bulgarian order; empty for stored order.
    void setSort(const QString &sort);
    QString sort() const { return m_sortText; }

    // Moves to the first visible row whose column equals value exactly; false leaves the cursor.
    bool locate(QStringView column, const QString &value);

signals:
    // The cursor moved, the current row's values changed, or the set opened or closed.
    void dataChanged();

protected:
    explicit DataSet(Connection *connection, QObject *parent);

    struct Column
    {
        QString name;
        bool isBlob = false;
        bool isText = false; // stores and compares text, so a filter on it can be left to SQLite
    };
    struct Row
    {
        qint64 rowid = 0;
        QList<QVariant> values;
        quint64 unreadBlobs = 0; // picture bytes not read yet, by column bit
    };

    // Reads the columns and the whole snapshot from the open database, or only the columns when
    // the rows can wait for readRows: returns whether the rows were read.
    virtual bool readSnapshot(sqlite3 *db, std::vector<Column> &columns, std::vector<Row> &rows) = 0;
    // Reads the rows a snapshot left unread: all of them, or, for a text column, only the rows
    // whose value equals the given one (a column of -1 for all).
    virtual void readRows(std::vector<Row> &rows, int column, const QString &value);
    // The rows are read again when next needed, in the state's filter and sort; the cursor then
    // goes to the first row.
    void rereadRows();
    bool rowsPending() const { return m_rowsPending; }
    // Reads a picture left out of the snapshot.
    virtual QByteArray readBlob(const Row &row, int column);

    static QVariant columnValue(sqlite3_stmt *statement, int index);
    void requireOpen() const;
    void requireClosed() const;
    int columnIndex(QStringView name) const;
    Row *currentRow();
    const Row *currentRow() const;
    // Rebuilds the visible rows after a change to the snapshot; the cursor goes to the row with
    // the given rowid when it is visible, otherwise to the first row.
    void rebuild(qint64 landOnRowid = -1);
    sqlite3 *database() const { return m_db; }
    int currentPosition() const { return m_position; }
    qint64 rowidAt(int position) const { return m_rows[size_t(m_visible[size_t(position)])].rowid; }

    // The edit buffer: a copy of the current row (pictures read) or an empty row.
    void beginEdit();
    void beginInsert();
    void endEdit();

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // The pending values of the row being edited or inserted, and which of them were set.
    QList<QVariant> m_buffer;
    QList<bool> m_modified;

private:
    friend class Field;
    QVariant valueAt(int column);
    void setPending(int column, const QVariant &value);
    bool rowVisible(const Row &row) const;
    void open(bool lazily);
    bool isNullAt(int column);
    // Reads rows left unread, or all rows when only some were read and the filter now shows others.
    void readNeededRows();
    // Reads pending rows before an operation that looks at them; the cursor is on the first row.
    void ensureRows() const;
    void findVisibleRows(qint64 landOnRowid);

    Connection *m_connection;
    sqlite3 *m_db = nullptr;
    State m_state = State::Inactive;
    bool m_rowsPending = false;
    // When only the rows of one filter were read: its column and value; -1 when all were read.
    int m_readColumn = -1;
    QString m_readValue;
    std::vector<int> m_visible;
    int m_position = -1;
    bool m_eof = true;
    QString m_filterText;
    bool m_filtered = false;
    int m_filterColumn = -1;
    QString m_filterValue;
    QString m_sortText;
    struct SortKey
    {
        int column;
        bool descending;
    };
    QList<SortKey> m_sortKeys;
};

} // namespace store
