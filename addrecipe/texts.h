#pragma once

#include <QString>
#include <QStringList>

// The add-recipe window's own texts, exactly as the user sees them; the same in both programs.
namespace addrecipe::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString title = u"Ястовник - Добавяне на рецепта"_s;
inline const QString addPicture = u"Добави Снимка"_s;
inline const QString addRecipe = u"Добави Рецептата"_s;

// Captions on the background.
inline const QString name = u"Наименование на рецептата"_s;
inline const QString calories = u"Калории"_s;
inline const QString portions = u"Порции"_s;
inline const QString products = u"Необходими Продукти"_s;
inline const QString preparation = u"Начин на Приготвяне"_s;
inline const QString addedList = u"Списък на добавените рецепти"_s;

// The picture chooser.
inline const QString choosePicture = u"Избери картинка"_s;
inline const QStringList pictureFilters{u"All (*.jpg;*.jpeg;)"_s, u"JPEG Image File (*.jpg)"_s,
                                        u"JPEG Image File (*.jpeg)"_s};

// Messages.
inline const QString enterName = u"Моля, въведете име на рецептата!"_s;
inline const QString enterProducts = u"Моля, въведете продуктите!"_s;
inline const QString enterPreparation = u"Моля, въведете начина на приготвяне!"_s;
inline const QString nameExists = u"Рецепта с такова име вече съществува, моля задайте друго име!"_s;
inline const QString added = u"Рецептата е добавена успешно!"_s;

inline const QString connection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_goshtavnik.rec;Persist Security Info=False"_s;

} // namespace addrecipe::texts
