/*
 * Helpers that build test databases with SQLite directly. RawDb wraps one connection: rows
 * prepares a single statement, binds values by position and converts each result column to a
 * QVariant; exec and value are built on rows. Each create and insert function opens its own RawDb
 * for its statements, and SQLite autocommits each statement. WorkFolder makes a fresh folder the
 * current directory for its lifetime and creates the empty stores the program reads. jpegBytes
 * makes picture blobs.
 */
#include "fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace fixture {

RawDb::RawDb(const QString &path)
{
    // Opens read-write and creates the file if it is missing; a failure throws with SQLite's
    // message.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // Waits up to 15 s on a locked database before failing with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 15000);
}

RawDb::~RawDb()
{
    sqlite3_close_v2(m_db);
}

QList<QList<QVariant>> RawDb::rows(const QString &sql, const QList<QVariant> &values)
{
    sqlite3_stmt *st = nullptr;
    // SQLite takes the length in bytes, so twice the UTF-16 code units; only the first statement
    // in sql is compiled.
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * 2), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // SQLite numbers parameters from 1, so values[0] binds to the first '?'.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        // A null QVariant becomes NULL, a QByteArray a blob, Int or LongLong an integer, and
        // anything else text through toString, so 2.5 is stored as the text "2.5".
        if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because b and s are destroyed at the
            // end of this block.
            sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QString s = v.toString();
            sqlite3_bind_text16(st, i + 1, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        }
    }
    QList<QList<QVariant>> result;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<QVariant> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // Each cell is converted by its own storage type, so one column can give different
            // QVariant types in different rows.
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_NULL:
                row << QVariant();
                break;
            case SQLITE_INTEGER:
                row << QVariant(qlonglong(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_BLOB:
                row << QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, c)),
                                           sqlite3_column_bytes(st, c)));
                break;
            default:
                // bytes16 counts bytes, and half of that is the QChar count.
                row << QVariant(QString(static_cast<const QChar *>(sqlite3_column_text16(st, c)),
                                        sqlite3_column_bytes16(st, c) / 2));
            }
        }
        result << row;
    }
    // The statement is finalized before the error check, so it is freed on both paths; rows read
    // before an error are discarded.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return result;
}

void RawDb::exec(const QString &sql, const QList<QVariant> &values)
{
    rows(sql, values);
}

QVariant RawDb::value(const QString &sql, const QList<QVariant> &values)
{
    const auto r = rows(sql, values);
    // Returns the first column of the first row, or a null QVariant when there are no rows.
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

void createRecipeTable(const QString &file, const QString &table)
{
    // The table name is quoted, so names with spaces or Cyrillic letters, such as "Моите Рецепти",
    // work.
    RawDb(file).exec(
        u"CREATE TABLE \"%1\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Products TEXT, Burn TEXT, "
        u"Kalorii TEXT, Porcii TEXT, Pictures BLOB, Kuhnia TEXT)"_s.arg(table));
}

void createEncyclopaediaTable(const QString &file, const QString &table)
{
    RawDb(file).exec(u"CREATE TABLE \"%1\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, LatinName TEXT, "
                     u"Obiasnenie TEXT, Graphics BLOB)"_s.arg(table));
}

void createTable(const QString &file, const QString &table, const QStringList &textColumns)
{
    QStringList columns{u"ID INTEGER PRIMARY KEY AUTOINCREMENT"_s};
    for (const QString &c : textColumns)
        columns << u"\"%1\" TEXT"_s.arg(c);
    RawDb(file).exec(u"CREATE TABLE \"%1\" (%2)"_s.arg(table, columns.join(u", "_s)));
}

qint64 insertRecipe(const QString &file, const QString &table, const Recipe &r)
{
    RawDb db(file);
    db.exec(
        u"INSERT INTO \"%1\" (Name, Products, Burn, Kalorii, Porcii, Pictures, Kuhnia) VALUES (?, ?, ?, ?, ?, ?, ?)"_s
            .arg(table),
        {r.name, r.products, r.burn, r.kalorii, r.porcii, r.pictures, r.kuhnia});
    // Reads max(rowid) on the same connection just after the insert; with AUTOINCREMENT the new
    // row has the largest id.
    return db.value(u"SELECT max(rowid) FROM \"%1\""_s.arg(table)).toLongLong();
}

// Saves the current directory so that the destructor can return to it.
WorkFolder::WorkFolder() : m_previous(QDir::currentPath())
{
    // Throws if the folder cannot be made or entered.
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot make a working folder");
}

WorkFolder::~WorkFolder()
{
    QDir::setCurrent(m_previous);
}

void WorkFolder::createAllStores()
{
    QDir(m_dir.path()).mkpath(u"Data"_s);
    QDir(m_dir.path()).mkpath(u"Favour Advice"_s);
    // kitchen and nationals share one file, and spice and fish share another, because each create
    // opens the file again and adds a table.
    createRecipeTable(path(u"Data/kitchen_recepies.rec"_s), u"kitchen"_s);
    createRecipeTable(path(u"Data/kitchen_recepies.rec"_s), u"nationals"_s);
    createRecipeTable(path(u"Data/kitchen_favorites.rec"_s), u"favorites"_s);
    createRecipeTable(path(u"Data/kitchen_goshtavnik.rec"_s), u"Моите Рецепти"_s);
    createEncyclopaediaTable(path(u"Data/kitchen_enc.rec"_s), u"spice"_s);
    createEncyclopaediaTable(path(u"Data/kitchen_enc.rec"_s), u"fish"_s);
    // createTable quotes each column, so names with slashes and spaces are kept as given.
    createTable(path(u"Favour Advice/merki.fad"_s), u"merki"_s,
                {u"Вид на продуктите"_s, u"1 чаена чашка/гр"_s, u"1 кафена чашка/гр"_s,
                 u"1 супена лъжица/гр"_s, u"1 чаена лъжица/гр"_s, u"Инфо"_s});
    createTable(path(u"Favour Advice/energy.fad"_s), u"energy"_s,
                {u"Продукти/100 грама"_s, u"Белтъчини/гр"_s, u"Мазнини/гр"_s, u"Въглехидрати/гр"_s,
                 u"Килокалории (ккал)"_s});
    createTable(path(u"Favour Advice/dpm.fad"_s), u"dpm"_s, {u"Продукти"_s, u"Мерки"_s, u"Грамаж"_s});
}

QByteArray jpegBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes at JPEG quality 90 into memory; throws if the encoder fails.
    if (!image.save(&buffer, "JPEG", 90))
        throw std::runtime_error("cannot write a JPEG picture");
    return bytes;
}

} // namespace fixture
