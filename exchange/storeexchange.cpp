/*
 * Moves recipes between Recipe values and a recipe table in the SQLite store. Use holds the
 * connection's handle for one call and releases it on destruction; WriteTransaction begins an
 * immediate transaction and rolls it back on destruction unless commit ran; requireTable checks
 * that the table exists before any other statement touches it. importRecipes inserts everything
 * under one transaction, and readRecipeRows turns rows back into Recipe values through recipeAt,
 * which depends on the column order of its select.
 */
#include "storeexchange.h"

#include "texts.h"

#include "store/connection.h"
#include "store/errors.h"
#include "store/names.h"
#include "store/sql.h"

#include <QSet>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

// Holds the connection's file open for one piece of work.
class Use
{
public:
    // Acquire and release are paired by construction and destruction, so an exception thrown while
    // the handle is in use still releases it.
    explicit Use(store::Connection &connection) : m_connection(connection), m_db(connection.acquire()) {}
    ~Use() { m_connection.release(); }
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;
    sqlite3 *db() const { return m_db; }

private:
    store::Connection &m_connection;
    sqlite3 *m_db;
};

void execute(const store::Connection &connection, sqlite3 *db, const QString &sql)
{
    store::Statement statement(connection, db, sql);
    statement.step();
}

// A write transaction that is rolled back unless committed.
class WriteTransaction
{
public:
    WriteTransaction(const store::Connection &connection, sqlite3 *db) : m_connection(connection), m_db(db)
    {
        // Taking the write lock first means the names read below cannot change before the writes.
        execute(m_connection, m_db, u"BEGIN IMMEDIATE"_s);
    }
    ~WriteTransaction()
    {
        // The rollback's result is ignored, as a destructor must not throw; this also runs while
        // an exception from the import unwinds.
        if (!m_committed)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    void commit()
    {
        execute(m_connection, m_db, u"COMMIT"_s);
        // Set only after COMMIT succeeds; if execute throws, the destructor still rolls back.
        m_committed = true;
    }

private:
    const store::Connection &m_connection;
    sqlite3 *m_db;
    bool m_committed = false;
};

void requireTable(const store::Connection &connection, sqlite3 *db, const QString &table)
{
    store::Statement info(connection, db, u"PRAGMA table_info(%1)"_s.arg(store::quotedIdentifier(table)));
    // table_info returns no rows for a table that does not exist, so a first step with no row
    // means the table is missing.
    if (!info.step())
        throw store::StoreError(texts::noTable.arg(table, connection.file()));
}

QVariant textOrNull(const QString &text)
{
    // An empty text is stored as NULL, so a recipe with no calories leaves that column NULL rather
    // than "".
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    // The byte count is read after the text pointer so that it measures the UTF-16 form; halving
    // it gives code units. A NULL column gives a null QString.
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement, column));
    if (!text)
        return {};
    return QString::fromUtf16(text, sqlite3_column_bytes16(statement, column) / 2);
}

Recipe recipeAt(sqlite3_stmt *statement)
{
    Recipe recipe;
    recipe.name = columnText(statement, 0);
    recipe.products = columnText(statement, 1);
    recipe.burn = columnText(statement, 2);
    recipe.kalorii = columnText(statement, 3);
    recipe.porcii = columnText(statement, 4);
    recipe.category = columnText(statement, 5);
    // A NULL or zero-length blob gives an empty array, which a Recipe treats as no picture.
    const auto *picture = static_cast<const char *>(sqlite3_column_blob(statement, 6));
    recipe.picture = QByteArray(picture, sqlite3_column_bytes(statement, 6));
    return recipe;
}

} // namespace

ImportReport importRecipes(store::Connection &connection, const QString &table, const QList<Recipe> &recipes,
                           const ImportProgress &progress)
{
    using namespace store::names;
    const Use use(connection);
    requireTable(connection, use.db(), table);
    WriteTransaction transaction(connection, use.db());

    // All names already in the table are read inside the transaction, which holds the write lock,
    // so no other writer can add a name before the inserts.
    QSet<QString> names;
    store::Statement existing(connection, use.db(),
                              u"SELECT %1 FROM %2"_s.arg(Name, store::quotedIdentifier(table)));
    while (existing.step())
        names.insert(columnText(existing.get(), 0));

    store::Statement insert(connection, use.db(),
                            u"INSERT INTO %1 (%2, %3, %4, %5, %6, Pictures) VALUES (?, ?, ?, ?, ?, ?)"_s.arg(
                                store::quotedIdentifier(table), Name, Products, Burn, Kalorii, Porcii));
    ImportReport report;
    for (qsizetype i = 0; i < recipes.size(); ++i) {
        // A stop returns a cancelled report with no counts; the transaction's destructor then
        // rolls back every insert made so far.
        if (progress && !progress(i, recipes.size()))
            return {0, {}, true};
        const Recipe &recipe = recipes.at(i);
        // The name is compared after cutting, so it is the name as stored that must be unique.
        const QString name = cutShortText(recipe.name);
        // A name of only spaces counts as no name.
        if (name.trimmed().isEmpty()) {
            report.skipped << SkippedRecipe{name, recipe.source, texts::noName};
            continue;
        }
        if (names.contains(name)) {
            report.skipped << SkippedRecipe{name, recipe.source, texts::nameExists};
            continue;
        }
        // The one prepared insert is reset and rebound for each recipe rather than prepared again.
        sqlite3_reset(insert.get());
        insert.bind(1, name);
        // Products and method are bound as empty text when null, whereas calories and portions may
        // be stored as NULL.
        insert.bind(2, recipe.products.isNull() ? u""_s : recipe.products);
        insert.bind(3, recipe.burn.isNull() ? u""_s : recipe.burn);
        insert.bind(4, textOrNull(cutShortText(recipe.kalorii)));
        insert.bind(5, textOrNull(cutShortText(recipe.porcii)));
        insert.bind(6, recipe.picture.isEmpty() ? QVariant() : QVariant(recipe.picture));
        insert.step();
        // Recording the name makes any later recipe of the same import with that name a duplicate
        // as well.
        names.insert(name);
        ++report.added;
    }
    // A final progress call reports completion and can still stop the import before the commit.
    if (progress && !progress(recipes.size(), recipes.size()))
        return {0, {}, true};
    transaction.commit();
    return report;
}

QString importSummary(const ImportReport &report)
{
    QStringList lines{texts::summary.arg(report.added).arg(report.skipped.size())};
    for (const SkippedRecipe &skipped : report.skipped)
        lines << texts::skippedLine.arg(skipped.name, skipped.source, skipped.reason);
    return lines.join(u'\n');
}

QList<Recipe> readRecipeRows(store::Connection &connection, const QString &table, const QStringList &names)
{
    using namespace store::names;
    const Use use(connection);
    requireTable(connection, use.db(), table);
    const QString select = u"SELECT %1, %2, %3, %4, %5, %6, Pictures FROM %7"_s.arg(
        Name, Products, Burn, Kalorii, Porcii, Kuhnia, store::quotedIdentifier(table));
    QList<Recipe> recipes;
    if (names.isEmpty()) {
        // With no names every row comes back in rowid order.
        store::Statement all(connection, use.db(), select + u" ORDER BY rowid"_s);
        while (all.step())
            recipes << recipeAt(all.get());
        return recipes;
    }
    store::Statement named(connection, use.db(), select + u" WHERE %1 = ? ORDER BY rowid"_s.arg(Name));
    for (const QString &name : names) {
        // Each name runs the same prepared select again; a name matching several rows yields all
        // of them in rowid order, and one matching none throws, discarding what was read.
        sqlite3_reset(named.get());
        named.bind(1, name);
        const qsizetype before = recipes.size();
        while (named.step())
            recipes << recipeAt(named.get());
        if (recipes.size() == before)
            throw store::StoreError(texts::noRecipeNamed.arg(table, name));
    }
    return recipes;
}

QString connectionStringFor(const QString &databasePath)
{
    QString quoted = databasePath;
    // Doubling embedded double quotes keeps a path inside the quoted value: a"b becomes Data
    // Source="a""b".
    quoted.replace(u'"', u"\"\""_s);
    return u"Data Source=\"%1\""_s.arg(quoted);
}

} // namespace exchange
