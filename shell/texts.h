#pragma once

#include <QString>

// The shell's own texts, exactly as the user sees them.
namespace shell::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString close = u"Затвори"_s;
inline const QString minimise = u"Минимизирай"_s;
inline const QString confirmChange = u"Потвърждавате ли промяната?"_s;

// The settings dialog.
inline const QString settingsTitle = u"Настройки"_s;
inline const QString chooseFont = u"Избери Шрифт"_s;
inline const QString chooseFontColour = u"Избери цвят на шрифта"_s;
inline const QString chooseBackground = u"Избери цвят на фона"_s;
inline const QString choose = u"Избери"_s;
inline const QString confirm = u"Потвърди"_s;
inline const QString defaults = u"Default"_s;
inline const QString cancel = u"Откажи"_s;
inline const QString settingsNotChanged = u"Настройките не са променени!"_s;
inline const QString defaultFace = u"Default"_s;

// The user's own data folder.
inline const QString cannotCreateDataFolder = u"Папката с данни %1 не може да бъде създадена."_s;

// Pictures.
inline const QString jpegError = u"JPEG error #%1"_s;

} // namespace shell::texts
