#pragma once

#include <QString>

// The search windows' own texts, exactly as the user sees them.
namespace search::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString enterSearchText = u"Моля въведете текст за търсене !!!"_s;
inline const QString nothingFound = u"Няма открити рецепти !!!"_s;

// The search dialog.
inline const QString dialogTitle = u"Търсене на рецепта"_s;
inline const QString searchGeneral = u"Търси в Общата Кухня"_s;
inline const QString searchWorld = u"Търси в Световна Кухня"_s;

// The results windows.
inline const QString generalSubject = u"Търсене в Обща Кухня"_s;
inline const QString worldSubject = u"Търсене в Световна Кухня"_s;
inline const QString find = u"Намери"_s;
inline const QString foundCaption = u"Намерени са:"_s;
inline const QString foundHead = u"Намерени са:  "_s;
inline const QString foundTail = u"  рецепти"_s;
inline const QString cuisineCaption = u"Кухня:"_s;
inline const QString cuisineHead = u"Кухня: "_s;
inline const QString calories = u"Калории"_s;
inline const QString portions = u"Порции"_s;
inline const QString products = u"Необходими Продукти"_s;
inline const QString preparation = u"Начин на Приготвяне"_s;
inline const QString foundList = u"Списък на намерените рецепти"_s;

} // namespace search::texts
