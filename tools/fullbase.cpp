#include "fullbase.h"

#include "fullbasewords.h"
#include "picture/rng.h"
#include "store/categories.h"

#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

using namespace fullbasewords;
using picture::Rng;

struct Plan
{
    QString category;
    int count;
    std::vector<const Course *> courses;
};

constexpr qsizetype maxNameLength = 50;

QString text(std::u16string_view view)
{
    return QStringView(view).toString();
}

// The general kitchen in the order of its categories, with the counts of the shipped cookbook.
std::vector<Plan> generalPlans()
{
    const std::vector<const Course *> seasonal = {&starter, &soup, &mainCourse, &dessert};
    const std::vector<std::pair<int, std::vector<const Course *>>> plans = {
        {135, {&breakfast}},
        {69, {&soup}},
        {87, {&starter}},
        {132, {&mainCourse}},
        {123, {&dessert}},
        {103, {&cake}},
        {144, {&pastry, &dessert}},
        {54, {&biscuits, &pastry}},
        {121, {&biscuits}},
        {91, seasonal},
        {113, seasonal},
        {140, seasonal},
        {131, seasonal},
        {57, {&starter}},
        {34, {&soup}},
        {13, {&dessert}},
        {102, {&mainCourse, &grill}},
        {174, {&gameCourse}},
        {83, {&fishCourse}},
        {100, {&festive, &cake}},
        {66, {&grill}},
        {75, {&mainCourse, &soup}},
        {77, {&drinks}},
    };
    std::vector<Plan> result;
    for (std::size_t i = 0; i < plans.size(); ++i)
        result.push_back({text(store::categories::general.at(i)), plans[i].first, plans[i].second});
    return result;
}

std::vector<Plan> worldPlans()
{
    static constexpr int counts[] = {56, 8,  70, 3,  17, 23, 51, 32, 54,  116, 140, 68, 1,  12, 13,
                                     21, 15, 16, 96, 4,  12, 87, 4,  231, 28,  106, 54, 72, 32, 12};
    std::vector<Plan> result;
    for (std::size_t i = 0; i < store::categories::countries.size(); ++i) {
        result.push_back({text(store::categories::worldPrefix) + text(store::categories::countries.at(i)),
                          counts[i],
                          {&soup, &starter, &mainCourse, &mainCourse, &dessert, &cake}});
    }
    return result;
}

template <typename T> const T &pick(Rng &rng, std::span<const T> items)
{
    return items[std::size_t(rng.below(int(items.size())))];
}

// "с гъби", but "със сирене" before a word that starts with с or з.
QString withPhrase(const QString &word)
{
    const QChar first = word.at(0).toLower();
    return (first == u'с' || first == u'з' ? u"със "_s : u"с "_s) + word;
}

struct Dish
{
    QString name;
    QString pictureKind;
    QStringList products;
};

Dish inventDish(Rng &rng, const Course &course, const QString &countryStyle)
{
    const Pattern &pattern = pick(rng, course.patterns);
    Dish dish{text(pattern.text), text(pattern.pictureKind), {}};
    QStringList used;
    const auto fillWord = [&](const QString &placeholder, std::span<const Word> words, bool asWith) {
        if (!dish.name.contains(placeholder))
            return;
        const Word *word = &pick(rng, words);
        for (int tries = 0; tries < 8 && used.contains(text(word->text), Qt::CaseInsensitive); ++tries)
            word = &pick(rng, words);
        used.append(text(word->text));
        dish.name.replace(placeholder, asWith ? withPhrase(text(word->text)) : text(word->text));
        dish.products.append(text(word->product));
    };
    fillWord(u"{veg}"_s, vegetables, false);
    fillWord(u"{meat}"_s, meats, false);
    fillWord(u"{fruit}"_s, fruits, false);
    fillWord(u"{fish}"_s, fishes, false);
    fillWord(u"{game}"_s, game, false);
    fillWord(u"{with}"_s, course.with, true);
    dish.name.replace(u"{cooking}"_s, text(pick(rng, cookings)));
    if (!countryStyle.isEmpty() && dish.name.contains(u"{style}"_s))
        dish.name.replace(u"{style}"_s, countryStyle);
    else if (!countryStyle.isEmpty())
        dish.name += u' ' + countryStyle;
    dish.name.replace(u"{style}"_s, text(pick(rng, styles)));
    return dish;
}

QString method(Rng &rng, const Course &course)
{
    QStringList steps;
    const auto addFrom = [&](std::span<const std::u16string_view> pool, int count) {
        const qsizetype wanted = steps.size() + std::min(count, int(pool.size()));
        while (steps.size() < wanted) {
            const QString step = text(pick(rng, pool));
            if (!steps.contains(step))
                steps.append(step);
        }
    };
    addFrom(course.preparing, 1 + rng.below(2));
    addFrom(course.cooking, 3 + rng.below(2));
    addFrom(course.serving, 1);
    for (qsizetype i = 0; i < steps.size(); ++i)
        steps[i] = u"%1. %2"_s.arg(i + 1).arg(steps.at(i));
    return steps.join(u'\n');
}

void addCategory(const Plan &plan, const QString &countryStyle, qsizetype &rowIndex, QList<Recipe> &recipes)
{
    Rng rng(picture::seedOf(plan.category));
    QSet<QString> names;
    while (names.size() < plan.count) {
        const Course &course = *plan.courses[std::size_t(rng.below(int(plan.courses.size())))];
        Dish dish = inventDish(rng, course, countryStyle);
        if (dish.name.size() > maxNameLength || names.contains(dish.name))
            continue;
        names.insert(dish.name);
        Recipe recipe;
        recipe.name = dish.name;
        recipe.category = plan.category;
        const qsizetype wanted = dish.products.size() + 5 + rng.below(5);
        for (int tries = 0; dish.products.size() < wanted && tries < 50; ++tries) {
            const QString product = text(pick(rng, course.products));
            if (!dish.products.contains(product))
                dish.products.append(product);
        }
        recipe.products = dish.products.join(u'\n');
        recipe.method = method(rng, course);
        if (rng.chance(0.85)) {
            const int calories = course.minCalories + rng.below(course.maxCalories - course.minCalories);
            recipe.calories = u"%1 ккал"_s.arg(calories / 10 * 10);
        }
        if (rng.chance(0.9)) {
            const int portions = 2 + rng.below(7);
            recipe.portions = course.drink ? u"%1 чаши"_s.arg(portions) : u"%1 порции"_s.arg(portions);
        }
        if (rowIndex % 3 == 2)
            recipe.picture = PictureDescription{dish.pictureKind, {}};
        ++rowIndex;
        recipes.append(recipe);
    }
}

} // namespace

FullBase fullBase()
{
    FullBase base;
    qsizetype rowIndex = 0;
    for (const Plan &plan : generalPlans())
        addCategory(plan, QString(), rowIndex, base.kitchen);
    const std::vector<Plan> world = worldPlans();
    for (std::size_t i = 0; i < world.size(); ++i)
        addCategory(world[i], text(countryStyles[i]), rowIndex, base.nationals);
    return base;
}

} // namespace databuilder
