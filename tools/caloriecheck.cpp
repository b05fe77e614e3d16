#include "caloriecheck.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace databuilder {

std::optional<int> caloriesOf(const QString &value)
{
    static const QRegularExpression form(u"^(\\d+) ккал$"_s);
    const QRegularExpressionMatch m = form.match(value);
    return m.hasMatch() ? std::optional(m.captured(1).toInt()) : std::nullopt;
}

std::optional<int> portionsOf(const QString &value)
{
    static const QRegularExpression form(u"^(\\d+) (порции|порция)$"_s);
    const QRegularExpressionMatch m = form.match(value);
    if (!m.hasMatch())
        return std::nullopt;
    const int count = m.captured(1).toInt();
    if (count == 0 || (count == 1) != (m.captured(2) == u"порция"_s))
        return std::nullopt;
    return count;
}

CalorieTally checkCalories(const QList<const Recipe *> &recipes, const ProductCatalog &catalog,
                           Diagnostics &report)
{
    CalorieTally tally;
    for (const Recipe *recipe : recipes) {
        QHash<QString, double> composition;
        double kcal = 0;
        bool weighable = true;
        const QStringList lines = recipe->products.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto line = parseIngredientLine(lines.at(i));
            if (!line)
                continue;
            const auto weighed = catalog.weigh(*line);
            if (const auto *why = std::get_if<QString>(&weighed)) {
                report.error(recipe->file, recipe->productsLine + int(i),
                             u"cannot weigh \"%1\": %2"_s.arg(lines.at(i).trimmed(), *why));
                weighable = false;
                continue;
            }
            const auto &item = std::get<ProductCatalog::Weighed>(weighed);
            kcal += item.kcal;
            if (!item.energyRow.isEmpty())
                composition[item.energyRow] += item.grams;
        }
        tally.compositions.append(composition);
        const auto stated = caloriesOf(recipe->calories);
        const auto portions = portionsOf(recipe->portions);
        if (!weighable) {
            ++tally.unweighable;
            continue;
        }
        ++tally.weighed;
        if (!stated || !portions)
            continue;
        const double perPortion = kcal / *portions;
        if (std::abs(*stated - perPortion) > calorieTolerance * perPortion) {
            ++tally.off;
            report.error(recipe->file, recipe->line,
                         u"\"%1\" states %2 kcal per portion; its ingredients give %3 (%4 kcal for %5)"_s
                             .arg(recipe->name)
                             .arg(*stated)
                             .arg(std::lround(perPortion))
                             .arg(std::lround(kcal))
                             .arg(recipe->portions));
        }
    }
    return tally;
}

} // namespace databuilder
