#pragma once

#include <QString>
#include <QStringList>

namespace databuilder {

// The rules the shipped recipe base keeps beyond the file format: every recipe states its
// calories ("N ккал") and portions ("N порции"); the calories agree with the ingredients (the
// ingredients of at most maxUnweighablePercent of the recipes may be beyond weighing); every
// category holds its minimum of recipes; no dish comes twice.
struct ContentCheck
{
    QStringList problems; // "file:line: message"
    QStringList summary;
    bool passed = false;
};

constexpr int maxUnweighablePercent = 5;
constexpr int minGeneralRecipes = 30;
constexpr int minCountryRecipes = 12;

// Throws BuildError when the content cannot be read at all.
ContentCheck checkContent(const QString &sourceDir);

} // namespace databuilder
