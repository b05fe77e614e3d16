#pragma once

#include <QString>

// The main program's own texts, exactly as the user sees them.
namespace yastovnik::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString programName = u"Ястовник"_s;

// The tray menu.
inline const QString options = u"Опции"_s;
inline const QString show = u"Покажи"_s;
inline const QString minimise = u"Минимизирай"_s;
inline const QString help = u"Помощ"_s;
inline const QString readMe = u"Прочети Ме"_s;
inline const QString about = u"Инфо за Програмата"_s;
inline const QString close = u"Затвори"_s;

// Companion programs, started by bare file name.
inline const QString myRecipesProgram = u"goshtavnik"_s;
inline const QString favouritesProgram = u"obichalnik"_s;
inline const QString outsideProgram = u"popravnik"_s;

// The connection strings of the main window's tables.
inline const QString recipesConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_recepies.rec;Persist Security Info=False"_s;
inline const QString favouritesConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_favorites.rec;Persist Security Info=False"_s;

} // namespace yastovnik::texts
