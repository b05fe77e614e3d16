#pragma once

#include "content.h"
#include "diagnostics.h"
#include "productcatalog.h"

#include <QHash>

#include <optional>

namespace databuilder {

// "450 ккал" -> 450; anything else gives nothing.
std::optional<int> caloriesOf(const QString &value);
// "4 порции", "1 порция" -> the count; anything else ("4", "4 души") gives nothing.
std::optional<int> portionsOf(const QString &value);

// A recipe's stated calories are off when they differ from the ingredients' sum per portion by
// more than this share of that sum.
constexpr double calorieTolerance = 0.35;

struct CalorieTally
{
    int weighed = 0;     // recipes whose every ingredient could be weighed
    int unweighable = 0; // recipes with an ingredient that could not be weighed
    int off = 0;         // weighed recipes whose stated calories are off
    // Per recipe (in the order given): the grams of each energy row its ingredients weigh.
    QList<QHash<QString, double>> compositions;
};

// Weighs the ingredients of every recipe that states its calories and portions. Reports each
// ingredient line that cannot be weighed and each recipe whose calories are off.
CalorieTally checkCalories(const QList<const Recipe *> &recipes, const ProductCatalog &catalog,
                           Diagnostics &report);

} // namespace databuilder
