#include "appearance.h"

#include "settingsfile.h"

#include "text/inifile.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace shell {

QColor toColour(ColourValue value)
{
    const auto v = quint32(value);
    if ((v & 0xFF000000u) == 0xFF000000u) {
        // The classic desktop's colours for each role, fixed so every desktop shows the same.
        switch (v & 0xFFu) {
        case 3:
            return QColor(0xbf, 0xcd, 0xdb); // inactive caption
        case 8:
            return QColor(0x00, 0x00, 0x00); // window text
        case 16:
            return QColor(0xa0, 0xa0, 0xa0); // button shadow
        case 22:
            return QColor(0xe3, 0xe3, 0xe3); // 3-D light
        case 28:
            return QColor(0xd7, 0xe4, 0xf2); // gradient of an inactive caption
        case 30:
            return QColor(0xf0, 0xf0, 0xf0); // menu bar
        case 5:
            return QColor(0xff, 0xff, 0xff); // window
        case 15:
            return QColor(0xf0, 0xf0, 0xf0); // button face
        default:
            return QApplication::palette().color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

ColourValue fromColour(const QColor &colour)
{
    return ColourValue(quint32(colour.red()) | (quint32(colour.green()) << 8) |
                       (quint32(colour.blue()) << 16));
}

namespace appearance {

AppearanceSettings read(const AppearanceSettings &defaults)
{
    const text::IniFile ini(programSettingsPath());
    return {ini.readString(u"Settings"_s, u"Font"_s, defaults.font),
            ini.readInteger(u"Settings"_s, u"ColorFont"_s, defaults.fontColour),
            ini.readInteger(u"Settings"_s, u"Color"_s, defaults.background)};
}

QString fontFamily(const QString &faceName)
{
    return faceName == u"Default"_s ? QApplication::font().family() : faceName;
}

void applyFont(QWidget *control, const AppearanceSettings &settings)
{
    QFont font = control->font();
    font.setFamily(fontFamily(settings.font));
    control->setFont(font);
    QPalette palette = control->palette();
    const QColor colour = toColour(settings.fontColour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void applyAll(QWidget *control, const AppearanceSettings &settings)
{
    applyFont(control, settings);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, toColour(settings.background));
    control->setPalette(palette);
}

} // namespace appearance

} // namespace shell
