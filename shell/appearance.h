#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace shell {

// Colours as the settings file stores them: 0x00BBGGRR for RGB, 0xFF0000nn for a system colour.
using ColourValue = qint32;
namespace colours {
inline constexpr ColourValue black = 0;
inline constexpr ColourValue windowText = qint32(0xFF000008);
inline constexpr ColourValue light3D = qint32(0xFF000016);
inline constexpr ColourValue gradientInactiveCaption = qint32(0xFF00001C);
inline constexpr ColourValue menuBar = qint32(0xFF00001E);
inline constexpr ColourValue buttonShadow = qint32(0xFF000010);
inline constexpr ColourValue inactiveCaption = qint32(0xFF000003);
} // namespace colours

// What a colour value looks like on this desktop: system colours map to fixed colours of the
// same role.
QColor toColour(ColourValue value);
// The value the colour dialogs give for a chosen colour.
ColourValue fromColour(const QColor &colour);

// The font face, font colour and background colour that the user chose for text controls.
struct AppearanceSettings
{
    QString font;
    ColourValue fontColour = colours::black;
    ColourValue background = colours::gradientInactiveCaption;
};

// Each kind of window reads the settings with its own defaults.
namespace appearance {
inline const AppearanceSettings settingsDialog{QStringLiteral("MS Sans Serif"), colours::windowText,
                                               colours::light3D};
inline const AppearanceSettings searchDialog = settingsDialog;
inline const AppearanceSettings recipeWindow{QStringLiteral("Comic Sans MS"), colours::black,
                                             colours::gradientInactiveCaption};
inline const AppearanceSettings plainRecipeWindow{QStringLiteral("MS Sans Serif"), colours::black,
                                                  colours::gradientInactiveCaption};
// The defaults that the settings dialog's Default button puts into the preview.
inline const AppearanceSettings dialogDefaults{QStringLiteral("MS Sans Serif"), colours::black,
                                               colours::gradientInactiveCaption};

// Reads section Settings (Font, ColorFont, Color) of the program's settings file.
AppearanceSettings read(const AppearanceSettings &defaults);
// Background, font colour and font face; the font's size and style stay.
void applyAll(QWidget *control, const AppearanceSettings &settings);
// Font colour and font face only, for transparent labels.
void applyFont(QWidget *control, const AppearanceSettings &settings);
// The face to use for a stored face name: "Default" is the desktop's own face.
QString fontFamily(const QString &faceName);
} // namespace appearance

} // namespace shell
