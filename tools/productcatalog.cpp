#include "productcatalog.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

const QString productsFile = u"advice/products.tsv"_s;
const QString noEnergy = u"0"_s;

// The measures in merki.tsv's column order, and what one holds as water (millilitres).
const QStringList measureUnits = {u"ч.ч."_s, u"к.ч."_s, u"с.л."_s, u"ч.л."_s};
constexpr double waterGrams[] = {200, 100, 15, 5};
constexpr double pinchGrams = 1;

// "≈ 150 г", "≈ 1,5 кг".
std::optional<double> gramsOf(const QString &text)
{
    static const QRegularExpression weight(u"(\\d+(?:[.,]\\d+)?)\\s*(кг|г)"_s);
    const QRegularExpressionMatch m = weight.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).replace(u',', u'.').toDouble() * (m.captured(2) == u"кг"_s ? 1000 : 1);
}

std::optional<double> numberOf(const QString &cell)
{
    bool ok = false;
    const double value = QString(cell).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool wordMatches(const QString &pattern, const QString &word)
{
    return pattern.endsWith(u'*') ? word.startsWith(QStringView(pattern).chopped(1)) : word == pattern;
}

} // namespace

ProductCatalog::ProductCatalog(const AdviceTable &products, const Content &content, Diagnostics &diagnostics)
{
    QHash<QString, double> energy;
    for (const QStringList &row : content.energy.rows) {
        if (const auto kcal = numberOf(row.value(4)))
            energy.insert(row.value(0), *kcal);
    }
    QHash<QString, QStringList> merki;
    for (const QStringList &row : content.merki.rows)
        merki.insert(row.value(0), row.mid(1, 4));
    for (const QStringList &row : content.dpm.rows) {
        const auto measure = parseIngredientLine(row.value(1));
        const auto grams = gramsOf(row.value(2));
        if (!measure || !measure->quantity || !grams || measure->quantity->amount <= 0)
            continue;
        QHash<QString, double> &units = m_pieceGrams[row.value(0)];
        if (!units.contains(measure->quantity->unit))
            units.insert(measure->quantity->unit, *grams / measure->quantity->amount);
    }

    for (const QStringList &row : products.rows) {
        Product product;
        product.phrase = row.value(0).toLower().split(u' ', Qt::SkipEmptyParts);
        product.energyRow = row.value(1) == noEnergy ? QString() : row.value(1);
        const QString what = u"\"%1\""_s.arg(row.value(0));
        if (product.phrase.isEmpty() || row.value(1).isEmpty()) {
            diagnostics.error(productsFile, 0,
                              u"%1: every row needs the product's words and an energy row"_s.arg(what));
            continue;
        }
        if (!product.energyRow.isEmpty()) {
            if (!energy.contains(product.energyRow)) {
                diagnostics.error(productsFile, 0,
                                  u"%1: \"%2\" is no row of energy.tsv"_s.arg(what, product.energyRow));
                continue;
            }
            product.kcalPer100g = energy.value(product.energyRow);
        }
        if (const QString measures = row.value(2); !measures.isEmpty()) {
            product.measures = merki.value(measures);
            if (!merki.contains(measures) || !std::ranges::all_of(product.measures, [](const QString &cell) {
                    return numberOf(cell).has_value();
                })) {
                diagnostics.error(
                    productsFile, 0,
                    u"%1: \"%2\" is no row of merki.tsv with four weights"_s.arg(what, measures));
                continue;
            }
        }
        product.pieces = row.value(3);
        if (!product.pieces.isEmpty() && !m_pieceGrams.contains(product.pieces)) {
            diagnostics.error(
                productsFile, 0,
                u"%1: \"%2\" is no product of dpm.tsv with a weight"_s.arg(what, product.pieces));
            continue;
        }
        m_products.append(product);
    }
}

const ProductCatalog::Product *ProductCatalog::match(const QStringList &words) const
{
    // The product is named before the first preposition: "ориз с кръгли зърна", "олио за
    // пържене", "2 домата или 2 с.л. доматено пюре". A phrase that starts there may run on
    // ("миди с черупките", "сок от лимон"); when none starts there, the product is further on
    // ("филе от сьомга", "агнешка или телешка кайма").
    static const QStringList prepositions = {u"с"_s,   u"със"_s, u"без"_s, u"от"_s, u"на"_s, u"в"_s,
                                             u"във"_s, u"за"_s,  u"или"_s, u"по"_s, u"до"_s};
    qsizetype head = words.size();
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (prepositions.contains(words.at(i))) {
            head = i;
            break;
        }
    }
    if (const Product *product = bestMatch(words, head))
        return product;
    return bestMatch(words, words.size());
}

const ProductCatalog::Product *ProductCatalog::bestMatch(const QStringList &words,
                                                         qsizetype startsBefore) const
{
    // The longest phrase wins ("прясно мляко" over "мляко"), then the one that starts last: the
    // noun comes after its adjectives ("портокалов ликьор").
    const Product *best = nullptr;
    qsizetype bestStart = 0;
    for (const Product &product : m_products) {
        const qsizetype length = product.phrase.size();
        for (qsizetype start = std::min(words.size() - length, startsBefore - 1); start >= 0; --start) {
            bool matches = true;
            for (qsizetype i = 0; i < length && matches; ++i)
                matches = wordMatches(product.phrase.at(i), words.at(start + i));
            if (!matches)
                continue;
            if (!best || length > best->phrase.size() ||
                (length == best->phrase.size() && start > bestStart)) {
                best = &product;
                bestStart = start;
            }
            break;
        }
    }
    return best;
}

std::variant<double, QString> ProductCatalog::grams(const Product &product, const Quantity &quantity) const
{
    const QString &unit = quantity.unit;
    if (unit == u"г"_s)
        return quantity.amount;
    if (unit == u"мл"_s) // as heavy as the product's tea cup says, or as water
        return quantity.amount *
               (product.measures.isEmpty() ? 1.0 : numberOf(product.measures.at(0)).value_or(200) / 200);
    const QHash<QString, double> units = m_pieceGrams.value(product.pieces);
    if (const qsizetype measure = measureUnits.indexOf(unit); measure >= 0) {
        // The product's row of merki.tsv, else its own measure in dpm.tsv, else as much water.
        if (!product.measures.isEmpty())
            return quantity.amount * numberOf(product.measures.at(measure)).value_or(0);
        return quantity.amount * units.value(unit, waterGrams[measure]);
    }
    for (const QString &piece :
         unit == u"брой"_s ? QStringList{unit, u"глава"_s, u"стрък"_s, u"половинка"_s} : QStringList{unit}) {
        if (units.contains(piece))
            return quantity.amount * units.value(piece);
    }
    if (unit == u"щипка"_s)
        return quantity.amount * pinchGrams;
    if (product.pieces.isEmpty())
        return u"no piece weight (give it a dpm.tsv product in products.tsv, or write grams)"_s;
    return u"dpm.tsv gives \"%1\" no weight for \"%2\""_s.arg(product.pieces, unit);
}

std::variant<ProductCatalog::Weighed, QString> ProductCatalog::weigh(const IngredientLine &line) const
{
    const Product *product = match(line.words);
    if (!product)
        return u"unknown product (add its words to advice/products.tsv)"_s;
    if (product->energyRow.isEmpty())
        return Weighed{};
    if (!line.quantity)
        return u"no quantity"_s;
    double weight = 0;
    if (line.statedGrams) {
        weight = *line.statedGrams;
    } else {
        const auto result = grams(*product, *line.quantity);
        if (const auto *why = std::get_if<QString>(&result))
            return *why;
        weight = std::get<double>(result);
    }
    return Weighed{product->energyRow, weight, weight * product->kcalPer100g / 100};
}

} // namespace databuilder
