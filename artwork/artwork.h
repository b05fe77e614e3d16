#pragma once

// The suite's artwork, painted in code so that it is sharp at every scale. Every function paints
// at the given device-pixel ratio (logical sizes in, pixmaps with that ratio out) and is
// deterministic: the same arguments give the same pixels. Callers cache what they paint.

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace artwork {

// ---- surfaces -------------------------------------------------------------------------------

// The 21-pixel strip across the top of every window: the window's title as artwork.
QPixmap titleStrip(int width, const QString &text, qreal dpr);

// Warm wood panelling, the background of most windows.
QPixmap wood(QSize size, qreal dpr);

// A text painted on a background (wood, kitchen, map) as a label or heading, in the suite's
// lettering, inside rect and nowhere else. Vertical text reads from bottom to top, VerticalDown
// from top to bottom.
enum class LabelStyle {
    Heading,      // a caption over a field ("Калории", "Необходими Продукти")
    Menu,         // a clickable menu entry (main menu, sub-categories)
    Vertical,     // a caption written upwards beside a list ("Списък на рецептите")
    VerticalDown, // the same, read from top to bottom ("Списък на намерените рецепти")
};
void paintLabel(QPainter &p, const QRect &rect, const QString &text, LabelStyle style);

// A carved frame that a picture area sits in.
void paintPictureFrame(QPainter &p, const QRect &rect);

// The main menu: a kitchen scene with the menu entries drawn as labels at their rectangles
// (coordinates of the returned picture).
struct MenuLabel
{
    QRect rect;
    QString text;
};
QPixmap kitchen(QSize size, const QList<MenuLabel> &labels, qreal dpr);

// A world map, the background of the world-cuisine window.
QPixmap worldMap(QSize size, qreal dpr);

// ---- controls -------------------------------------------------------------------------------

// A picture used as a button ("Потвърди", "Откажи", "Търси в Общата Кухня"); pressed is the
// look while the mouse button is down.
QPixmap pictureButton(QSize size, const QString &text, bool pressed, qreal dpr);

// A vertical tab of the encyclopaedia ("Подправки", "Риби").
QPixmap verticalTab(QSize size, const QString &text, bool current, qreal dpr);

// Glyphs of the 15x15 buttons in the title strips.
enum class Glyph { Close, Minimise };
QIcon glyph(Glyph g);

// ---- icons and small images -----------------------------------------------------------------

enum class Program { Yastovnik, Goshtavnik, Obichalnik };
QIcon programIcon(Program program);
// The program's logo for the about box, 97x65 logical.
QPixmap logo(Program program, qreal dpr);

// The eleven 16x16 menu images shared by the tray menu and the cuisine windows' menus:
// 0 help, 1 read-me, 2 close, 3 show, 4 minimise, 5 settings, 6 about, 7 options,
// 8 print preview, 9 add calories or portions, 10 add to favourites.
constexpr int menuImageCount = 11;
QIcon menuImage(int index);

// The 25 16x16 flags of the world-cuisine chooser:
// 0 Hungary, 1 Czechoslovakia, 2 France, 3 Finland, 4 England, 5 Austria, 6 Belgium,
// 7 Denmark, 8 Germany, 9 Greece, 10 Spain, 11 Italy, 12 Norway, 13 Poland, 14 Portugal,
// 15 Romania, 16 Russia, 17 Netherlands, 18 Sweden, 19 Switzerland, 20 Yugoslavia,
// 21 Turkey, 22 USA, 23 Bulgaria, 24 European Union.
constexpr int flagCount = 25;
QIcon flag(int index);

// 33x33 icons of the about box.
enum class AboutIcon { Mail, Web, Database };
QPixmap aboutIcon(AboutIcon icon, qreal dpr);

// The four 32x32 cursors, hot spot at the top-left corner, by resource name:
// "Burn" a cooking pot, "Pro" green apples, "Malet" a golden kitchen mallet, "Pen" a golden pen.
QPixmap cursorPicture(const QString &name, qreal dpr);

} // namespace artwork
