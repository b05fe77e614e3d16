#pragma once

#include "recipe.h"

#include <QList>
#include <QString>

namespace exchange {

// MealMaster text: recipes framed by a "MMMMM" or "-----" line followed by a title and closed by
// a line of just "MMMMM" or "-----"; categories and yield in the header, ingredients in one or two
// columns (amount, unit, text, with "-" continuation lines and section headers), then the
// directions. Text outside the frames is skipped. Fails with a ParseError naming the file and
// line of a recipe that is not closed.
QList<Recipe> readMealMaster(const QString &text, const QString &fileName);

// The recipes as MealMaster text in one column; read back, our own rows give the same columns.
QString writeMealMaster(const QList<Recipe> &recipes);

} // namespace exchange
