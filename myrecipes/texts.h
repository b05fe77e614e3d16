#pragma once

#include <QString>

// The my-recipes program's own texts, exactly as the user sees them.
namespace goshtavnik::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString programName = u"Гощавник"_s;

// The main window.
inline const QString myRecipes = u"Моите рецепти"_s;
inline const QString countPrefix = u"Моите рецепти  "_s;
inline const QString countSuffix = u"  рецепти"_s;
inline const QString showRecipes = u"Покажи Рецептите"_s;
inline const QString addRecipe = u"Добави Рецепта"_s;

// Captions drawn in the artwork of the main window and the change dialog.
inline const QString recipeList = u"Списък на рецептите"_s;
inline const QString name = u"Наименование на рецептата"_s;
inline const QString calories = u"Калории"_s;
inline const QString portions = u"Порции"_s;
inline const QString products = u"Необходими Продукти"_s;
inline const QString method = u"Начин на Приготвяне"_s;

// The recipe list's menu.
inline const QString changeRecipe = u"Промени рецептата"_s;
inline const QString removeRecipe = u"Премахни рецептата"_s;
inline const QString settings = u"Настройки"_s;
inline const QString previewAndPrint = u"Преглед и отпечатване"_s;

// Removing a recipe.
inline const QString removeQuestion = u"Сигурни ли сте, че искате да изтриете текущата рецепта?"_s;
inline const QString removed = u"Рецаптата е изтрита успешно!!!"_s;

// The change-recipe dialog.
inline const QString changeTitle = u"Промени Рецептата"_s;
inline const QString change = u"Промени"_s;
inline const QString changeName = u"Промени наименованието"_s;
inline const QString changeCalories = u"Промени калориите"_s;
inline const QString changePortions = u"Промени порциите"_s;
inline const QString changeProducts = u"Промени продуктите"_s;
inline const QString changeMethod = u"Промени начина на приготвяне"_s;
inline const QString nameChanged = u"Името е сменено успешно !!!"_s;
inline const QString caloriesChanged = u"Калориите са сменени успешно !!!"_s;
inline const QString portionsChanged = u"Порциите са сменени успешно !!!"_s;
inline const QString productsChanged = u"Продуктите са сменени успешно !!!"_s;
inline const QString methodChanged = u"Начина на приготвяне е сменен успешно !!!"_s;
inline const QString recipeChanged = u"Рецептата е променена успешно!"_s;
inline const QString recipeNotChanged = u"Рецептата не е променена!"_s;

// The engine's words when the row being written is no longer in the table.
inline const QString rowNotFound =
    u"Row cannot be located for updating. Some values may have been changed since it was last read."_s;

// The main window's connection, in the long form.
inline const QString connection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=Data\\kitchen_goshtavnik.rec;"
    u"Mode=Share Deny None;Extended Properties=\"\";Persist Security Info=False;"
    u"Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";"
    u"Jet OLEDB:Engine Type=5;Jet OLEDB:Database Locking Mode=1;Jet OLEDB:Global Partial Bulk Ops=2;"
    u"Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
    u"Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
    u"Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
    u"Jet OLEDB:SFP=False"_s;

} // namespace goshtavnik::texts
