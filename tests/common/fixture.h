#pragma once

#include <QColor>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

struct sqlite3;

namespace fixture {

// A raw SQLite handle on a fixture file: what another program writing the file would do.
class RawDb
{
public:
    explicit RawDb(const QString &path);
    ~RawDb();
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    void exec(const QString &sql, const QList<QVariant> &values = {});
    QList<QList<QVariant>> rows(const QString &sql, const QList<QVariant> &values = {});
    QVariant value(const QString &sql, const QList<QVariant> &values = {});

private:
    sqlite3 *m_db = nullptr;
};

// One recipe row; an invalid QVariant writes NULL.
struct Recipe
{
    QVariant name = {};
    QVariant products = QStringLiteral("продукти");
    QVariant burn = QStringLiteral("приготвяне");
    QVariant kalorii = {};
    QVariant porcii = {};
    QVariant pictures = {};
    QVariant kuhnia = {};
};

void createRecipeTable(const QString &file, const QString &table);
void createEncyclopaediaTable(const QString &file, const QString &table);
void createTable(const QString &file, const QString &table, const QStringList &textColumns);
qint64 insertRecipe(const QString &file, const QString &table, const Recipe &recipe);

// A temporary working folder that is the current directory while the object lives.
class WorkFolder
{
public:
    WorkFolder();
    ~WorkFolder();
    QString path(const QString &relative = {}) const { return m_dir.filePath(relative); }
    // Every file the cookbook opens, with empty tables in the stores' format.
    void createAllStores();

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The bytes of a JPEG picture of the given size, filled with one colour.
QByteArray jpegBytes(int width = 40, int height = 30, QColor colour = Qt::darkRed);

} // namespace fixture
