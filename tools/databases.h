#pragma once

#include "content.h"

#include <QByteArray>

namespace databuilder {

// A table of recipes with one picture per recipe (a null QByteArray stores NULL).
struct RecipeTableRows
{
    QString table;
    QList<Recipe> recipes;
    QList<QByteArray> pictures;
};

struct EncyclopaediaTableRows
{
    QString table;
    QList<EncyclopaediaEntry> entries;
    QList<QByteArray> pictures;
};

// The bytes of whole database files; rows go in in list order, which becomes the ID order.
QByteArray recipeDatabase(const QList<RecipeTableRows> &tables);
QByteArray encyclopaediaDatabase(const QList<EncyclopaediaTableRows> &tables);
QByteArray adviceDatabase(const QString &table, const AdviceTable &rows);

} // namespace databuilder
