#include "jsonld.h"

#include "errors.h"
#include "picture.h"
#include "steps.h"
#include "texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

// Values nest no deeper than this in any recipe page; deeper input is not followed.
constexpr int maxDepth = 64;

QList<QJsonValue> asList(const QJsonValue &value)
{
    QList<QJsonValue> items;
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            items << item;
    } else if (!value.isUndefined() && !value.isNull()) {
        items << value;
    }
    return items;
}

bool hasType(const QJsonObject &object, QStringView type)
{
    for (const QJsonValue &value : asList(object.value(u"@type"_s))) {
        const QString name = value.toString();
        // "Recipe", "schema:Recipe" or "https://schema.org/Recipe"
        if (name == type || name.endsWith(u'/' + type) || name.endsWith(u':' + type))
            return true;
    }
    return false;
}

// A text value: a string, or a number written out.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

QString yieldOf(const QJsonValue &value)
{
    // ["4", "4 порции"]: the wording with letters says more than the bare number.
    const QList<QJsonValue> values = asList(value);
    QString first;
    for (const QJsonValue &item : values) {
        QString text = textOf(item);
        if (first.isEmpty())
            first = text;
        if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
            return text;
    }
    return first;
}

void collectSteps(const QJsonValue &value, QList<Step> &steps, int depth)
{
    if (depth > maxDepth)
        return;
    if (value.isString()) {
        for (const QString &line : nonBlankLines(value.toString()))
            steps << Step{line};
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collectSteps(item, steps, depth + 1);
        return;
    }
    const QJsonObject object = value.toObject();
    if (object.contains(u"itemListElement"_s)) { // HowToSection or ItemList
        if (const QString name = textOf(object.value(u"name"_s));
            !name.isEmpty() && hasType(object, u"HowToSection"))
            steps << Step{name, true};
        collectSteps(object.value(u"itemListElement"_s), steps, depth + 1);
        return;
    }
    // HowToStep, or a step of another type that says what to do in its name
    QString text = textOf(object.value(u"text"_s));
    if (text.isEmpty())
        text = textOf(object.value(u"name"_s));
    for (const QString &line : nonBlankLines(text))
        steps << Step{line};
}

// The first usable picture of an "image": a URL, an ImageObject, or a list of either.
QByteArray pictureOf(const QJsonValue &value, const QDir &folder)
{
    for (const QJsonValue &item : asList(value)) {
        QString reference = textOf(item);
        if (item.isObject()) {
            reference = textOf(item[u"contentUrl"_s]);
            if (reference.isEmpty())
                reference = textOf(item[u"url"_s]);
        }
        if (QByteArray picture = pictureFrom(reference, folder); !picture.isEmpty())
            return picture;
    }
    return {};
}

Recipe recipeOf(const QJsonObject &object, const Origin &origin)
{
    Recipe recipe;
    recipe.source = u"%1:%2"_s.arg(origin.fileName).arg(origin.firstLine);
    recipe.name = textOf(object.value(u"name"_s)).simplified();
    QStringList products;
    const QJsonValue ingredients = object.contains(u"recipeIngredient"_s)
                                       ? object.value(u"recipeIngredient"_s)
                                       : object.value(u"ingredients"_s);
    for (const QJsonValue &ingredient : asList(ingredients))
        products << nonBlankLines(textOf(ingredient));
    recipe.products = products.join(u'\n');
    QList<Step> steps;
    collectSteps(object.value(u"recipeInstructions"_s), steps, 0);
    recipe.burn = numberedSteps(steps);
    recipe.porcii = yieldOf(object.value(u"recipeYield"_s));
    recipe.kalorii = textOf(object.value(u"nutrition"_s).toObject().value(u"calories"_s));
    QStringList categories;
    for (const QJsonValue &category : asList(object.value(u"recipeCategory"_s)))
        categories << textOf(category);
    recipe.category = categories.join(u", "_s);
    recipe.picture = pictureOf(object.value(u"image"_s), origin.folder);
    return recipe;
}

void collectRecipes(const QJsonValue &value, const Origin &origin, QList<Recipe> &recipes, int depth)
{
    if (depth > maxDepth)
        return;
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collectRecipes(item, origin, recipes, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (hasType(object, u"Recipe")) {
        recipes << recipeOf(object, origin);
        return;
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        collectRecipes(it.value(), origin, recipes, depth + 1);
}

int lineAt(const QByteArray &utf8, int offset)
{
    return int(utf8.first(qBound(0, offset, int(utf8.size()))).count('\n'));
}

QJsonObject recipeObject(const Recipe &recipe)
{
    QJsonObject object{{u"@type"_s, u"Recipe"_s}, {u"name"_s, recipe.name}};
    if (!recipe.category.isEmpty())
        object.insert(u"recipeCategory"_s, recipe.category);
    if (!recipe.porcii.isEmpty())
        object.insert(u"recipeYield"_s, recipe.porcii);
    if (!recipe.kalorii.isEmpty())
        object.insert(u"nutrition"_s,
                      QJsonObject{{u"@type"_s, u"NutritionInformation"_s}, {u"calories"_s, recipe.kalorii}});
    object.insert(u"recipeIngredient"_s, QJsonArray::fromStringList(nonBlankLines(recipe.products)));
    QJsonArray steps;
    for (const QString &step : stepTexts(recipe.burn))
        steps.append(QJsonObject{{u"@type"_s, u"HowToStep"_s}, {u"text"_s, step}});
    object.insert(u"recipeInstructions"_s, steps);
    if (!recipe.picture.isEmpty())
        object.insert(u"image"_s, jpegDataUri(recipe.picture));
    return object;
}

} // namespace

QList<Recipe> readJsonLd(const QString &json, const Origin &origin)
{
    const QByteArray utf8 = json.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError)
        throw ParseError(origin.fileName, origin.firstLine + lineAt(utf8, error.offset),
                         texts::badJson.arg(error.errorString()));
    QList<Recipe> recipes;
    collectRecipes(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), origin,
                   recipes, 0);
    return recipes;
}

QList<Recipe> readHtmlPage(const QString &html, const Origin &origin)
{
    static const QRegularExpression script(u"<script\\b([^>]*)>(.*?)</script\\s*>"_s,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression jsonLdType(u"\\btype\\s*=\\s*[\"']?\\s*application/ld\\+json"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    QList<Recipe> recipes;
    for (const QRegularExpressionMatch &match : script.globalMatch(html)) {
        if (!jsonLdType.match(match.capturedView(1)).hasMatch() || match.capturedView(2).trimmed().isEmpty())
            continue;
        Origin block = origin;
        block.firstLine =
            origin.firstLine + int(QStringView(html).first(match.capturedStart(2)).count(u'\n'));
        recipes << readJsonLd(match.captured(2), block);
    }
    return recipes;
}

QByteArray writeJsonLd(const QList<Recipe> &recipes)
{
    QJsonObject top;
    if (recipes.size() == 1) {
        top = recipeObject(recipes.first());
    } else {
        QJsonArray graph;
        for (const Recipe &recipe : recipes)
            graph.append(recipeObject(recipe));
        top.insert(u"@graph"_s, graph);
    }
    top.insert(u"@context"_s, u"https://schema.org"_s);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

} // namespace exchange
