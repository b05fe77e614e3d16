#include "databases.h"

#include "sqlitedatabase.h"

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

// Pictures last: the engine walks a picture's pages to reach any column stored after it.
const QStringList recipeColumns = {u"Name"_s,   u"Products"_s, u"Burn"_s,    u"Kalorii"_s,
                                   u"Porcii"_s, u"Kuhnia"_s,   u"Pictures"_s};
const QStringList encyclopaediaColumns = {u"Name"_s, u"LatinName"_s, u"Obiasnenie"_s, u"Graphics"_s};

QVariant blob(const QByteArray &bytes)
{
    return bytes.isNull() ? QVariant() : QVariant(bytes);
}

} // namespace

QByteArray recipeDatabase(const QList<RecipeTableRows> &tables)
{
    SqliteDatabase db;
    db.execute(u"BEGIN"_s);
    for (const RecipeTableRows &table : tables) {
        db.execute(u"CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Products TEXT, "
                   "Burn TEXT, Kalorii TEXT, Porcii TEXT, Kuhnia TEXT, Pictures BLOB)"_s.arg(
                       quotedName(table.table)));
        // A category choice reads only its own rows.
        db.execute(u"CREATE INDEX %1 ON %2 (Kuhnia)"_s.arg(quotedName(table.table + u"_Kuhnia"_s),
                                                           quotedName(table.table)));
        SqliteDatabase::Insert insert = db.prepareInsert(table.table, recipeColumns);
        for (qsizetype i = 0; i < table.recipes.size(); ++i) {
            const Recipe &r = table.recipes.at(i);
            insert.row({r.name, r.products, r.method, r.calories, r.portions, r.category,
                        blob(table.pictures.at(i))});
        }
    }
    db.execute(u"COMMIT"_s);
    return db.fileBytes();
}

QByteArray encyclopaediaDatabase(const QList<EncyclopaediaTableRows> &tables)
{
    SqliteDatabase db;
    db.execute(u"BEGIN"_s);
    for (const EncyclopaediaTableRows &table : tables) {
        db.execute(u"CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, LatinName TEXT, "
                   "Obiasnenie TEXT, Graphics BLOB)"_s.arg(quotedName(table.table)));
        SqliteDatabase::Insert insert = db.prepareInsert(table.table, encyclopaediaColumns);
        for (qsizetype i = 0; i < table.entries.size(); ++i) {
            const EncyclopaediaEntry &e = table.entries.at(i);
            insert.row({e.name, e.latinName, e.explanation, blob(table.pictures.at(i))});
        }
    }
    db.execute(u"COMMIT"_s);
    return db.fileBytes();
}

QByteArray adviceDatabase(const QString &table, const AdviceTable &rows)
{
    SqliteDatabase db;
    QStringList columns;
    for (const QString &column : rows.columns)
        columns.append(quotedName(column) + u" TEXT"_s);
    db.execute(u"BEGIN"_s);
    db.execute(u"CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, %2)"_s.arg(quotedName(table),
                                                                                   columns.join(u", "_s)));
    SqliteDatabase::Insert insert = db.prepareInsert(table, rows.columns);
    for (const QStringList &row : rows.rows)
        insert.row(QVariantList(row.cbegin(), row.cend()));
    db.execute(u"COMMIT"_s);
    return db.fileBytes();
}

} // namespace databuilder
