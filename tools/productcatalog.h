#pragma once

#include "content.h"
#include "diagnostics.h"
#include "ingredientparser.h"

#include <QHash>

#include <variant>

namespace databuilder {

// The energy of what a recipe's ingredient lines name, from the advice tables: the product's
// words through advice/products.tsv to a row of energy.tsv, its measures (merki.tsv) and its
// piece weights (dpm.tsv).
class ProductCatalog final
{
public:
    // Reports rows of products.tsv that name no row of the other tables, as file errors.
    ProductCatalog(const AdviceTable &products, const Content &content, Diagnostics &diagnostics);

    struct Weighed
    {
        QString energyRow; // empty for a product without calories
        double grams = 0;
        double kcal = 0;
    };
    // The weighed ingredient, or why it cannot be weighed.
    std::variant<Weighed, QString> weigh(const IngredientLine &line) const;

private:
    struct Product
    {
        QStringList phrase; // words; a word ending in "*" matches every word it starts
        QString energyRow;  // empty: counts as no calories and needs no quantity
        double kcalPer100g = 0;
        QStringList measures; // grams in a tea cup, coffee cup, table spoon, tea spoon; empty: as water
        QString pieces;       // the product's name in dpm.tsv
    };
    const Product *match(const QStringList &words) const;
    const Product *bestMatch(const QStringList &words, qsizetype startsBefore) const;
    std::variant<double, QString> grams(const Product &product, const Quantity &quantity) const;

    QList<Product> m_products;
    QHash<QString, QHash<QString, double>> m_pieceGrams; // dpm product -> unit -> grams of one
};

} // namespace databuilder
