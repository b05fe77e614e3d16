#pragma once

#include <QString>

namespace print {

// The texts that a recipe window shows in its fields.
struct ShownRecipe
{
    QString name;
    QString calories;
    QString portions;
    QString products;
    QString method;
};

// The text that every program's "preview and print" puts into the print preview: a heading and
// its value for each field, with carriage returns between them, each of which starts a new
// paragraph there.
QString printText(const ShownRecipe &recipe);

} // namespace print
