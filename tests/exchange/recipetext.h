#pragma once

#include "exchange/recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

// A recipe's columns in one line of text, so that a table of cases can say what it expects:
// "name | products | burn | kalorii | porcii" with "\n" between lines and "-" for a null text.
inline QString recipeText(const exchange::Recipe &recipe)
{
    const auto column = [](const QString &text) { return text.isNull() ? QStringLiteral("-") : text; };
    return QStringList{column(recipe.name), column(recipe.products), column(recipe.burn),
                       column(recipe.kalorii), column(recipe.porcii)}
        .join(QStringLiteral(" | "));
}

inline QStringList recipeTexts(const QList<exchange::Recipe> &recipes)
{
    QStringList texts;
    for (const exchange::Recipe &recipe : recipes)
        texts << recipeText(recipe);
    return texts;
}
