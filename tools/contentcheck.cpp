#include "contentcheck.h"

#include "caloriecheck.h"
#include "contentreader.h"
#include "duplicatecheck.h"
#include "productcatalog.h"
#include "sourcefile.h"
#include "store/categories.h"
#include "tsvreader.h"

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

AdviceTable readProducts(const QString &sourceDir)
{
    Diagnostics diagnostics;
    AdviceTable products;
    if (const auto file = readSourceFile(QDir(sourceDir), u"advice/products.tsv"_s, diagnostics))
        products = readAdviceTable(*file, {u"Продукт"_s, u"Енергия"_s, u"Мерки"_s, u"Бройки"_s}, diagnostics);
    if (diagnostics.hasErrors())
        throw BuildError(diagnostics.messages());
    return products;
}

int checkForm(const QList<const Recipe *> &recipes, Diagnostics &report)
{
    int problems = 0;
    for (const Recipe *recipe : recipes) {
        if (!caloriesOf(recipe->calories)) {
            ++problems;
            report.error(recipe->file, recipe->line,
                         u"\"%1\": calories \"%2\" are not \"N ккал\" (per portion)"_s.arg(recipe->name,
                                                                                           recipe->calories));
        }
        if (!portionsOf(recipe->portions)) {
            ++problems;
            report.error(recipe->file, recipe->line,
                         u"\"%1\": portions \"%2\" are not \"N порции\" (\"1 порция\")"_s.arg(
                             recipe->name, recipe->portions));
        }
    }
    return problems;
}

int checkCounts(const QList<const Recipe *> &recipes, Diagnostics &report)
{
    QHash<QString, int> counts;
    QHash<QString, QString> files;
    for (const Recipe *recipe : recipes) {
        ++counts[recipe->category];
        files.insert(recipe->category, recipe->file);
    }
    QList<std::pair<QString, int>> minimums;
    for (const std::u16string_view value : store::categories::general)
        minimums.append({QStringView(value).toString(), minGeneralRecipes});
    for (const std::u16string_view country : store::categories::countries)
        minimums.append(
            {QStringView(store::categories::worldPrefix).toString() + QStringView(country).toString(),
             minCountryRecipes});
    int problems = 0;
    for (const auto &[category, minimum] : minimums) {
        if (counts.value(category) >= minimum)
            continue;
        ++problems;
        report.error(files.value(category, u"data"_s), 0,
                     u"\"%1\" holds %2 recipes; it needs at least %3"_s.arg(category)
                         .arg(counts.value(category))
                         .arg(minimum));
    }
    return problems;
}

} // namespace

ContentCheck checkContent(const QString &sourceDir)
{
    const Content content = readContent(sourceDir);
    Diagnostics setup;
    const ProductCatalog catalog(readProducts(sourceDir), content, setup);
    if (setup.hasErrors())
        throw BuildError(setup.messages());

    QList<const Recipe *> recipes;
    for (const QList<Recipe> *table : {&content.kitchen, &content.nationals}) {
        for (const Recipe &recipe : *table)
            recipes.append(&recipe);
    }
    Diagnostics report;
    const int formProblems = checkForm(recipes, report);
    const int countProblems = checkCounts(recipes, report);
    const CalorieTally calories = checkCalories(recipes, catalog, report);
    const int duplicates = checkDuplicates(recipes, calories.compositions, report);

    const int total = int(recipes.size());
    const bool fewUnweighable = calories.unweighable * 100 <= maxUnweighablePercent * total;
    ContentCheck check;
    check.problems = report.messages();
    check.summary = {u"recipes: %1 (kitchen %2, nationals %3); %4 without calories or portions in their "
                     u"form, %5 categories "
                     "below their minimum"_s.arg(total)
                         .arg(content.kitchen.size())
                         .arg(content.nationals.size())
                         .arg(formProblems)
                         .arg(countProblems),
                     u"calories: %1 recipes weighed, %2 with an ingredient that cannot be weighed (%3%, at "
                     u"most %4% allowed), "
                     "%5 more than %6% off"_s.arg(calories.weighed)
                         .arg(calories.unweighable)
                         .arg(total ? 100.0 * calories.unweighable / total : 0.0, 0, 'f', 1)
                         .arg(maxUnweighablePercent)
                         .arg(calories.off)
                         .arg(std::lround(calorieTolerance * 100)),
                     u"near duplicates: %1"_s.arg(duplicates)};
    check.passed =
        formProblems == 0 && countProblems == 0 && calories.off == 0 && fewUnweighable && duplicates == 0;
    return check;
}

} // namespace databuilder
