/*
 * Holds the favourites program's strings and file connection strings as inline constants, so every
 * file that includes this header shares one definition of each.
 */
#pragma once

#include <QString>

// The favourites program's own texts, exactly as the user sees them.
namespace obichalnik::texts {

using namespace Qt::Literals::StringLiterals;

// programName is both the main window's title and the name given to the shell at start-up.
inline const QString programName = u"Обичалник"_s;

// The main window.
inline const QString favourites = u"Любими Рецепти"_s;
// countStart + number + countEnd forms Label1's text in listRecipes, so a table of 12 rows gives
// countStart, then 12, then countEnd; the spaces inside both pieces set the gaps around the
// number.
inline const QString countStart = u"Любими Рецепти  "_s;
inline const QString countEnd = u"  рецепти"_s;
// cuisine alone is Label2's text when no recipe is shown; cuisineStart goes before the shown
// recipe's cuisine.
inline const QString cuisine = u"Кухня"_s;
inline const QString cuisineStart = u"Кухня - "_s;
inline const QString showRecipes = u"Покажи Рецептите"_s;
// Asked before N9Click deletes; removed is shown after the deletion.
inline const QString confirmRemoval = u"Сигурни ли сте, че искате да изтриете текущата рецепта?"_s;
inline const QString removed = u"Рецаптата е изтрита успешно!!!"_s;

// Captions drawn on the main window's wood.
inline const QString recipeList = u"Списък на рецептите"_s;
inline const QString calories = u"Калории"_s;
inline const QString portions = u"Порции"_s;
inline const QString products = u"Необходими Продукти"_s;
inline const QString method = u"Начин на Приготвяне"_s;

// The list's menu.
inline const QString addCalories = u"Добави калории"_s;
inline const QString addPortions = u"Добави порции"_s;
inline const QString removeRecipe = u"Премахни рецептата"_s;
inline const QString settings = u"Настройки"_s;
inline const QString previewAndPrint = u"Преглед и отпечатване"_s;

// The calories and portions dialogs.
inline const QString caloriesTitle = u"Дабави Калории"_s;
inline const QString portionsTitle = u"Добави Порции"_s;
inline const QString confirm = u"Потвърди"_s;
inline const QString cancel = u"Откажи"_s;
inline const QString confirmChange = u"Потвърждавате ли промяната?"_s;
inline const QString changed = u"Рецептата е променена успешно!"_s;
inline const QString notChanged = u"Рецептата не е променена!"_s;

// The favourites file: the main window's connection, and the two ends of the compaction.
inline const QString connectionString =
    u"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=Data\\kitchen_favorites.rec;"
    u"Mode=Share Deny None;Extended Properties=\"\";Persist Security Info=False;"
    u"Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";"
    u"Jet OLEDB:Engine Type=5;Jet OLEDB:Database Locking Mode=1;Jet OLEDB:Global Partial Bulk Ops=2;"
    u"Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
    u"Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
    u"Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
    u"Jet OLEDB:SFP=False"_s;
// sourceStart and sourceEnd go on either side of a file path to make a connection string for that
// file; compactedCopy names a relative TempCopy.mdb.
inline const QString sourceStart = u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source="_s;
inline const QString sourceEnd = u";"_s;
inline const QString compactedCopy =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=TempCopy.mdb;Jet OLEDB:Engine type=5;"_s;

} // namespace obichalnik::texts
