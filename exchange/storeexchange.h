#pragma once

#include "recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace store {
class Connection;
}

namespace exchange {

struct SkippedRecipe
{
    QString name;
    QString source; // file:line
    QString reason;
};

struct ImportReport
{
    int added = 0;
    QList<SkippedRecipe> skipped;
    bool cancelled = false; // the caller stopped it; nothing was added
};

// Told how far an import has come; false stops it.
using ImportProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Adds the recipes to a recipe table in one write transaction: all of them or, on any failure or
// a stop, none. Names, calories and portions are cut to fifty characters as the store cuts them;
// a recipe whose name the table (or an earlier recipe of the same import) already has is skipped,
// never written over, and so is one without a name. Kuhnia stays empty.
ImportReport importRecipes(store::Connection &connection, const QString &table, const QList<Recipe> &recipes,
                           const ImportProgress &progress = {});

// "Внесени: N, пропуснати: M", then a line for each skipped recipe saying why.
QString importSummary(const ImportReport &report);

// The rows of a recipe table in stored order; with names, only the rows of those names, in the
// order named. A name that no row has fails, naming it.
QList<Recipe> readRecipeRows(store::Connection &connection, const QString &table,
                             const QStringList &names = {});

// The connection string for a database file named on a command line.
QString connectionStringFor(const QString &databasePath);

} // namespace exchange
