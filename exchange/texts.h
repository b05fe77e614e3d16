#pragma once

// The exchange's own texts, as the user reads them.

#include <QString>

namespace exchange::texts {

using namespace Qt::Literals::StringLiterals;

// The import summary: counts, then one line per skipped recipe with its reason.
inline const QString summary = u"Внесени: %1, пропуснати: %2"_s;
inline const QString skippedLine = u"%1 (%2): %3"_s;
inline const QString nameExists = u"вече има рецепта с това име"_s;
inline const QString noName = u"рецептата няма име"_s;

// Reading files.
inline const QString noRecipes = u"%1: във файла няма рецепти"_s;
inline const QString recipeCutShort = u"рецептата „%1“ свършва, без да е затворена с ред MMMMM или -----"_s;
inline const QString badJson = u"неправилен JSON: %1"_s;
inline const QString unknownCharset = u"непознато кодиране „%1“ (познати: utf-8, windows-1251, cp866)"_s;
inline const QString unknownFormat =
    u"%1: непознат вид файл; изберете окончание .mmf, .mm или .txt (MealMaster) или .json (JSON-LD)"_s;
inline const QString fileTooLarge = u"The file is larger than %1 MB."_s;
inline const QString cannotWriteFile = u"Cannot write file \"%1\". %2"_s;

// The store.
inline const QString noTable = u"Cannot find the table '%1' in '%2'."_s;
inline const QString noRecipeNamed = u"В таблицата „%1“ няма рецепта „%2“."_s;

} // namespace exchange::texts
