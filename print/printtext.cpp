/*
 * Builds the print-preview text of a recipe from its five shown fields.
 */
#include "printtext.h"

#include "texts.h"

namespace print {

// Fixed field order; an empty field still keeps its heading and its breaks.
QString printText(const ShownRecipe &recipe)
{
    const QChar cr(u'\r');
    return texts::nameHeading + cr + recipe.name + cr + cr + texts::caloriesHeading + cr + recipe.calories +
           cr + cr + texts::portionsHeading + cr + recipe.portions + cr + cr + texts::productsHeading + cr +
           recipe.products + cr + cr + texts::methodHeading + cr + recipe.method;
}

} // namespace print
