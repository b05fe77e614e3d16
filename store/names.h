#pragma once

// The names of the stores' tables and columns, in one string table. The picture columns
// (`Pictures`, `Graphics`) are spelled where they are used.

#include <QString>

namespace store::names {

using namespace Qt::Literals::StringLiterals;

inline const QString kitchen = u"kitchen"_s;
inline const QString nationals = u"nationals"_s;
inline const QString favorites = u"favorites"_s;
inline const QString myRecipes = u"Моите Рецепти"_s;
inline const QString spice = u"spice"_s;
inline const QString fish = u"fish"_s;

inline const QString Name = u"Name"_s;
inline const QString Products = u"Products"_s;
inline const QString Burn = u"Burn"_s;
inline const QString Kalorii = u"Kalorii"_s;
inline const QString Porcii = u"Porcii"_s;
inline const QString Kuhnia = u"Kuhnia"_s;
inline const QString LatinName = u"LatinName"_s;
inline const QString Obiasnenie = u"Obiasnenie"_s;

// Short text columns hold at most this many characters; a longer text is cut without a word.
inline constexpr int shortTextSize = 50;
inline bool isShortText(QStringView column)
{
    return column.compare(Name, Qt::CaseInsensitive) == 0 ||
           column.compare(Kalorii, Qt::CaseInsensitive) == 0 ||
           column.compare(Porcii, Qt::CaseInsensitive) == 0;
}

// The text as a short text column keeps it: its first fifty characters, never half a character.
inline QString cutShortText(const QString &text)
{
    if (text.size() <= shortTextSize)
        return text;
    qsizetype cut = shortTextSize;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// The text as the column keeps it. What a duplicate test compares is what will be stored.
inline QString storedText(QStringView column, const QString &text)
{
    return isShortText(column) ? cutShortText(text) : text;
}

} // namespace store::names
