#pragma once

#include <QString>

// The cuisine browser's own texts, exactly as the user sees them.
namespace browser::texts {

using namespace Qt::Literals::StringLiterals;

// The cuisine windows.
inline const QString statusStart = u"Кухня : "_s;
inline const QString recipesWord = u"  рецепти"_s;
inline const QString chooseCountry = u"Избери държава"_s;
inline const QString worldPrefix = u"Международна Кухня - "_s;
inline const QString filterPrefix = u"Kuhnia = "_s;
inline const QString titleSeparator = u" - "_s;

// Headings drawn in the cuisine windows' artwork.
inline const QString recipeList = u"Списък на рецептите"_s;
inline const QString calories = u"Калории"_s;
inline const QString portions = u"Порции"_s;
inline const QString products = u"Необходими Продукти"_s;
inline const QString method = u"Начин на Приготвяне"_s;

// The recipe list's menu.
inline const QString addCalories = u"Добави калории"_s;
inline const QString addPortions = u"Добави порции"_s;
inline const QString addToFavourites = u"Добави в любими рецепти"_s;
inline const QString settings = u"Настройки"_s;
inline const QString previewAndPrint = u"Преглед и отпечатване"_s;

// The calories and portions dialogs.
inline const QString caloriesTitle = u"Дабави Калории"_s;
inline const QString portionsTitle = u"Добави Порции"_s;
inline const QString confirm = u"Потвърди"_s;
inline const QString cancel = u"Откажи"_s;
inline const QString recipeChanged = u"Рецептата е променена успешно!"_s;
inline const QString recipeNotChanged = u"Рецептата не е променена!"_s;

// Adding to the favourites.
inline const QString favouriteExists = u"Рецепта с такова име вече съществува!"_s;
inline const QString favouriteAdded = u"Рецептата е добавена успешно !!!"_s;

} // namespace browser::texts
