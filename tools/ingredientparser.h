#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace databuilder {

// The measure of an ingredient line. Weights and volumes come in grams and millilitres; the
// others keep their unit: "с.л.", "ч.л.", "ч.ч.", "к.ч." or a piece ("брой", "глава", "скилидка" ...).
struct Quantity
{
    double amount = 0;
    QString unit;
};

// One line of a recipe's products, as the calorie check reads it:
// "2 глави лук, нарязани" gives 2 "глава" and the words "лук".
struct IngredientLine
{
    std::optional<Quantity> quantity; // none: "сол на вкус"
    // A weight the author added for a measure or pieces: "4 филета (около 600 г)", "2 консерви (по 160 г)".
    std::optional<double> statedGrams;
    QStringList words; // the product's words in lower case, without the quantity and the notes
};

// Nothing for a blank line or a heading inside the products ("За соса:").
std::optional<IngredientLine> parseIngredientLine(const QString &line);

// The product's words of a text: lower case, letters only.
QStringList wordsOf(const QString &text);

} // namespace databuilder
