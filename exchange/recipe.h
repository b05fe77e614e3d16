#pragma once

#include <QByteArray>
#include <QString>

namespace exchange {

// One recipe as the exchange formats carry it, in the columns of a recipe row. A null text is a
// column left NULL; an empty picture is none.
struct Recipe
{
    QString name;
    QString products; // one ingredient a line
    QString burn;     // the steps, numbered, one a line
    QString kalorii;
    QString porcii;
    QString category;   // written on export only: an imported recipe belongs to no cuisine
    QByteArray picture; // JPEG bytes
    QString source;     // "file:line" where the recipe starts, for the import summary
};

} // namespace exchange
