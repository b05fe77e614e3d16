#include "duplicatecheck.h"

#include "ingredientparser.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

// Ingredient lists are compared when both weigh at least this many products.
constexpr qsizetype minProducts = 4;
// Shares of the weight that agree this closely (cosine of the two lists) make one dish.
constexpr double sameShares = 0.97;

const QSet<QString> smallWords = {u"с"_s,  u"със"_s, u"и"_s,   u"в"_s,   u"във"_s, u"на"_s, u"по"_s,
                                  u"от"_s, u"за"_s,  u"или"_s, u"без"_s, u"а"_s,   u"ала"_s};
// Words a cook adds to a dish's name without making it another dish.
const QSet<QString> genericWords = {u"салата"_s,  u"домашна"_s, u"домашен"_s, u"домашно"_s,
                                    u"домашни"_s, u"бърза"_s,   u"бърз"_s,    u"бързо"_s};

// Forms of one word: "грис" and "грисова", "кюфтета" and "кюфтенца", but not "тиква" and
// "тиквички" or "таратор" and "тарама".
bool sameWord(const QString &a, const QString &b)
{
    const QString &shorter = a.size() <= b.size() ? a : b, &longer = a.size() <= b.size() ? b : a;
    qsizetype common = 0;
    while (common < shorter.size() && shorter.at(common) == longer.at(common))
        ++common;
    if (common == shorter.size())
        return common >= 3 && longer.size() - common <= 3;
    return common >= 5 && shorter.size() - common <= 3 && longer.size() - common <= 3;
}

QStringList significantWords(const QString &name)
{
    QStringList words = wordsOf(name);
    words.removeIf([](const QString &w) { return smallWords.contains(w); });
    return words;
}

// Every word of one list, but the generic ones, has its form in the other list.
bool covered(const QStringList &words, const QStringList &by)
{
    return std::ranges::all_of(words, [&](const QString &w) {
        return genericWords.contains(w) ||
               std::ranges::any_of(by, [&](const QString &o) { return sameWord(w, o); });
    });
}

// More than half the words of the shorter name have their form in the other name.
bool nearNames(const QStringList &a, const QStringList &b)
{
    const QStringList &shorter = a.size() <= b.size() ? a : b, &longer = a.size() <= b.size() ? b : a;
    const auto shared = std::ranges::count_if(shorter, [&](const QString &w) {
        return std::ranges::any_of(longer, [&](const QString &o) { return sameWord(w, o); });
    });
    return 2 * shared > shorter.size();
}

bool sameWords(const QStringList &a, const QStringList &b)
{
    const bool anySpecific =
        std::ranges::any_of(a, [](const QString &w) { return !genericWords.contains(w); });
    return anySpecific && covered(a, b) && covered(b, a);
}

double cosine(const QHash<QString, double> &a, const QHash<QString, double> &b)
{
    double dot = 0, na = 0, nb = 0;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        dot += it.value() * b.value(it.key());
        na += it.value() * it.value();
    }
    for (const double v : b)
        nb += v * v;
    return na > 0 && nb > 0 ? dot / std::sqrt(na * nb) : 0;
}

bool sameIngredients(const QHash<QString, double> &a, const QHash<QString, double> &b)
{
    if (a.size() < minProducts || a.size() != b.size())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            return false;
    }
    return cosine(a, b) >= sameShares;
}

} // namespace

bool sameDishName(const QString &a, const QString &b)
{
    return sameWords(significantWords(a), significantWords(b));
}

int checkDuplicates(const QList<const Recipe *> &recipes, const QList<QHash<QString, double>> &compositions,
                    Diagnostics &report)
{
    QList<QStringList> words;
    for (const Recipe *recipe : recipes)
        words.append(significantWords(recipe->name));
    int pairs = 0;
    for (qsizetype i = 0; i < recipes.size(); ++i) {
        for (qsizetype j = i + 1; j < recipes.size(); ++j) {
            // Classics made of the same products keep their own names (снежанка and таратор), so
            // like ingredients count only under like names.
            const bool names = sameWords(words.at(i), words.at(j));
            if (!names && !(nearNames(words.at(i), words.at(j)) &&
                            sameIngredients(compositions.value(i), compositions.value(j))))
                continue;
            ++pairs;
            const Recipe &a = *recipes.at(j), &b = *recipes.at(i);
            report.error(a.file, a.line,
                         u"\"%1\" looks like \"%2\" (%3:%4): %5"_s.arg(a.name, b.name, b.file)
                             .arg(b.line)
                             .arg(names ? u"near the same name"_s : u"near the same ingredients"_s));
        }
    }
    return pairs;
}

} // namespace databuilder
