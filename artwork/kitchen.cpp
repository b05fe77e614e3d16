/*
 * Paints the kitchen scene on which the main window's menu labels sit, and keeps it on disk
 * through kept(). kitchen() builds a cache name from every label and asks kept() for the picture.
 * kept() calls paintedKitchen() only when no stored copy fits. That function paints back to front:
 * wall, window, shelves, worktop, dresser, then light, vignette and labels. The furniture helpers
 * share the layout constants below, in logical pixels, and only the requested width stretches the
 * wall, worktop, dresser and floor.
 */
#include "artwork.h"
#include "kept.h"
#include "kitchenware.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// Where the scene's furniture stands; the menu plaques of the main window sit on the drawers
// and on the wall to the right of the window.
constexpr int wallBottom = 300;
// The wall runs from 0 to 300, the worktop from 300 to 314 and the dresser from 314 to 510. The
// floor strip takes the 12 pixels below that.
constexpr int dresserTop = 314;
constexpr int floorTop = 510;
const QRectF windowFrame(26, 32, 190, 160);
// These hold left and right x for three columns and top and bottom y for four rows, twelve drawers
// in all, inside the dresser band.
constexpr qreal drawerColumns[3][2] = {{40, 217}, {244, 397}, {428, 613}};
constexpr qreal drawerRows[4][2] = {{328, 368}, {372, 412}, {416, 457}, {461, 504}};

// Plaster varies slowly, so it is computed once per logical pixel and scaled to the ratio.
void paintPlaster(QPainter &p, int width, int bottom)
{
    // One sample per logical pixel, so a 640-wide wall takes 640 × 200 noise samples whatever the
    // ratio. drawImage then stretches the result smoothly to device pixels.
    QImage plaster(width, bottom, QImage::Format_RGB32);
    for (int y = 0; y < bottom; ++y) {
        auto *line = reinterpret_cast<QRgb *>(plaster.scanLine(y));
        const auto fy = static_cast<float>(y);
        for (int x = 0; x < width; ++x) {
            const auto fx = static_cast<float>(x);
            const float n = fbm(fx * 0.025f, fy * 0.025f, 41, 3);
            const float fine = valueNoise(fx * 0.5f, fy * 0.5f, 43);
            // Each channel scales its base by f; with f = 1.1 red would be 261.8, so std::min
            // clamps it to 255.
            const float f = 0.9f + 0.16f * n + 0.04f * fine;
            line[x] = qRgb(std::min(255, static_cast<int>(238 * f)), std::min(255, static_cast<int>(216 * f)),
                           std::min(255, static_cast<int>(172 * f)));
        }
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, width, bottom), plaster);
    p.restore();
}

void paintTiles(QPainter &p, const QRectF &area)
{
    p.save();
    p.fillRect(area, QColor(196, 182, 156)); // grout
    constexpr qreal tile = 24;
    Random rnd(53);
    // Rows start 10 below the top, beneath the terracotta band, and columns start 6 to the left of
    // the area. Each tile is 22 square on a 24 grid, leaving 2 pixels of grout colour showing.
    for (qreal y = area.top() + 10; y < area.bottom(); y += tile) {
        for (qreal x = area.left() - 6; x < area.right(); x += tile) {
            const QRectF t(x + 1, y + 1, tile - 2, tile - 2);
            const QColor base = mix(QColor(250, 244, 226), QColor(236, 226, 200), rnd.uniform(0, 1));
            QLinearGradient glaze(t.topLeft(), t.bottomRight());
            glaze.setColorAt(0, shade(base, 1.05));
            glaze.setColorAt(1, shade(base, 0.93));
            p.setPen(Qt::NoPen);
            p.setBrush(glaze);
            p.drawRoundedRect(t, 1.5, 1.5);
            p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
            p.drawLine(t.topLeft() + QPointF(2, 1.5), t.topRight() + QPointF(-3, 1.5));
        }
    }
    // A band of small terracotta tiles with painted dots crowns the splashback.
    const QRectF band(area.left(), area.top(), area.width(), 10);
    p.fillRect(band, QColor(120, 56, 30));
    // Squares 8.8 wide on a 10 step leave 1.2-pixel gaps of the darker band colour.
    for (qreal x = band.left(); x < band.right(); x += 10) {
        const QRectF t(x + 0.6, band.top() + 0.6, 8.8, 8.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 96, 52));
        p.drawRect(t);
        p.setBrush(QColor(248, 230, 190));
        p.drawEllipse(t.center(), 1.6, 1.6);
    }
    p.restore();
}

void paintBeam(QPainter &p, int width)
{
    WoodStyle walnut;
    walnut.seed = 61;
    walnut.light = QColor(120, 70, 36);
    walnut.dark = QColor(64, 34, 16);
    walnut.plankHeight = 0;
    walnut.knotsPerBoard = 2;
    paintWood(p, QRect(0, 0, width, 10), walnut);
    // The beam fills the top 10 pixels. Its shadow fades over the next 12, on the wall painted
    // before it.
    QLinearGradient shadow(0, 10, 0, 22);
    shadow.setColorAt(0, QColor(40, 20, 6, 110));
    shadow.setColorAt(1, QColor(40, 20, 6, 0));
    p.fillRect(QRectF(0, 10, width, 12), shadow);
    p.setPen(QPen(QColor(30, 14, 4), 1));
    p.drawLine(QPointF(0, 9.5), QPointF(width, 9.5));
}

void paintWindow(QPainter &p)
{
    p.save();
    // The glass is the frame inset by 10, from (36, 42) to (206, 182). The view is clipped to it;
    // the reflections and frame are drawn without the clip.
    const QRectF glass = windowFrame.adjusted(10, 10, -10, -10);
    // The view: sky, sun, rolling hills, a few trees.
    QLinearGradient sky(glass.topLeft(), glass.bottomLeft());
    sky.setColorAt(0, QColor(120, 176, 224));
    sky.setColorAt(0.6, QColor(196, 224, 240));
    sky.setColorAt(1, QColor(250, 232, 196));
    p.fillRect(glass, sky);
    p.setClipRect(glass);
    // The glow sits at 70% of the glass width, 34 below its top, and fades out over 30 pixels.
    QRadialGradient sun(glass.left() + glass.width() * 0.7, glass.top() + 34, 30);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.3, QColor(255, 240, 180, 220));
    sun.setColorAt(1, QColor(255, 240, 180, 0));
    p.fillRect(glass, sun);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    for (const QPointF &c : {QPointF(60, 60), QPointF(72, 56), QPointF(84, 61)})
        p.drawEllipse(c, 9, 5);
    const QColor hills[3] = {QColor(150, 180, 120), QColor(110, 156, 80), QColor(80, 128, 56)};
    // Hills go far to near, each 14 lower and darker, so nearer ones cover the feet of farther
    // ones.
    for (int i = 0; i < 3; ++i) {
        QPainterPath hill;
        const qreal base = glass.top() + 100 + i * 14;
        hill.moveTo(glass.left(), glass.bottom());
        hill.lineTo(glass.left(), base);
        hill.cubicTo(glass.left() + 50 + i * 20, base - 26, glass.left() + 90, base + 10,
                     glass.right() - 40 + i * 10, base - 18 + i * 6);
        hill.lineTo(glass.right(), base - 8);
        hill.lineTo(glass.right(), glass.bottom());
        hill.closeSubpath();
        p.setBrush(hills[i]);
        p.drawPath(hill);
    }
    for (const QPointF &tree : {QPointF(70, 132), QPointF(82, 128), QPointF(170, 124)}) {
        p.setBrush(QColor(100, 70, 40));
        p.drawRect(QRectF(tree.x() - 1, tree.y(), 2, 8));
        p.setBrush(QColor(60, 110, 48));
        p.drawEllipse(tree, 6, 7);
    }
    p.setClipping(false);
    // Reflections on the panes.
    p.setPen(QPen(QColor(255, 255, 255, 90), 6));
    p.drawLine(QPointF(glass.left() + 14, glass.bottom() - 10), QPointF(glass.left() + 50, glass.top() + 20));
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    p.drawLine(QPointF(glass.left() + 26, glass.bottom() - 6), QPointF(glass.left() + 62, glass.top() + 30));

    // A painted cream frame with glazing bars.
    p.setPen(QPen(QColor(90, 66, 40), 1));
    p.setBrush(QColor(242, 234, 214));
    // side is the 10-pixel frame width. The four bars cover the band between the frame and the
    // glass.
    const qreal side = glass.left() - windowFrame.left();
    for (const QRectF &bar : {QRectF(windowFrame.topLeft(), QSizeF(windowFrame.width(), side)),
                              QRectF(windowFrame.left(), glass.bottom(), windowFrame.width(), side),
                              QRectF(windowFrame.left(), glass.top(), side, glass.height()),
                              QRectF(glass.right(), glass.top(), side, glass.height())})
        p.drawRect(bar);
    p.setBrush(QColor(236, 226, 204));
    // Glazing bars cross at the glass's centre and at 42% of its height.
    p.drawRect(QRectF(glass.center().x() - 3, glass.top(), 6, glass.height()));
    p.drawRect(QRectF(glass.left(), glass.top() + glass.height() * 0.42 - 3, glass.width(), 6));
    p.setPen(QPen(QColor(120, 100, 80, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(glass.adjusted(-0.5, -0.5, 0.5, 0.5));

    // Sill.
    QLinearGradient sill(0, windowFrame.bottom(), 0, windowFrame.bottom() + 8);
    sill.setColorAt(0, QColor(248, 242, 226));
    sill.setColorAt(1, QColor(196, 184, 160));
    p.setPen(QPen(QColor(90, 66, 40), 1));
    p.setBrush(sill);
    // The sill reaches 8 beyond the frame on each side and overlaps its bottom by 2.
    p.drawRect(QRectF(windowFrame.left() - 8, windowFrame.bottom() - 2, windowFrame.width() + 16, 8));
    p.restore();
}

// edge is the inner x. left chooses the side on which the outer edge hangs, 14 outside the frame.
// For the left curtain outer = 12 and edge = 60, with the top at 24, the bottom at 194 and the tie
// at 24 + 170 × 0.55 = 117.5.
void paintCurtain(QPainter &p, qreal edge, bool left)
{
    p.save();
    // Gathered gingham hanging from the rod and tied back at the middle.
    const qreal top = windowFrame.top() - 8;
    const qreal bottom = windowFrame.bottom() + 2;
    const qreal outer = left ? windowFrame.left() - 14 : windowFrame.right() + 14;
    const qreal tie = top + (bottom - top) * 0.55;
    QPainterPath curtain;
    curtain.moveTo(outer, top);
    curtain.lineTo(edge, top);
    curtain.cubicTo(edge, top + 40, left ? outer + 18 : outer - 18, tie - 10, left ? outer + 12 : outer - 12,
                    tie);
    curtain.cubicTo(left ? outer + 20 : outer - 20, tie + 12, left ? outer + 26 : outer - 26, bottom - 10,
                    left ? outer + 30 : outer - 30, bottom);
    curtain.lineTo(outer, bottom);
    curtain.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 14, 4, 60));
    // The shadow copy is shifted 3 towards the window and down. The cloth drawn over it leaves it
    // showing only beside the curtain.
    p.drawPath(curtain.translated(left ? 3 : -3, 3));
    p.setBrush(QColor(252, 246, 236));
    p.drawPath(curtain);
    // Clipping keeps stripes and folds inside the curtain. The translucent red bands in both
    // directions overlap into the darker gingham squares.
    p.setClipPath(curtain);
    p.setBrush(QColor(196, 40, 36, 120));
    for (qreal x = std::min(outer, edge) - 4; x < std::max(outer, edge) + 30; x += 6)
        p.drawRect(QRectF(x, top, 3, bottom - top));
    for (qreal y = top; y < bottom; y += 6)
        p.drawRect(QRectF(std::min(outer, edge) - 30, y, 120, 3));
    // Folds.
    QLinearGradient folds(outer, 0, edge, 0);
    // Seven stops alternate clear and shaded between the outer edge and edge, giving three dark
    // folds.
    for (int i = 0; i <= 6; ++i)
        folds.setColorAt(i / 6.0, QColor(40, 10, 4, i % 2 ? 70 : 0));
    p.fillRect(QRectF(std::min(outer, edge) - 30, top, 120, bottom - top), folds);
    p.setClipping(false);
    p.setPen(QPen(QColor(110, 30, 24), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curtain);
    // A short gold stroke across the curtain at tie height marks the tie-back.
    p.setPen(QPen(QColor(176, 120, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left ? outer + 6 : outer - 6, tie - 3),
               QPointF(left ? outer + 16 : outer - 16, tie + 2));
    p.restore();
}

void paintRod(QPainter &p)
{
    // The rod spans from 12 to 7.5 above the frame top and runs 20 past each side, with knobs 2
    // further out.
    QLinearGradient metal(0, windowFrame.top() - 12, 0, windowFrame.top() - 7);
    metal.setColorAt(0, palette::brassLight);
    metal.setColorAt(1, palette::brassDark);
    p.setPen(QPen(QColor(60, 40, 10), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(windowFrame.left() - 20, windowFrame.top() - 12, windowFrame.width() + 40, 4.5),
                      2, 2);
    for (qreal x : {windowFrame.left() - 22, windowFrame.right() + 22})
        p.drawEllipse(QPointF(x, windowFrame.top() - 9.8), 4, 4);
}

// y is the top of the board. The shadow is drawn first and the 8-deep board over it, with brackets
// 14 in from each end.
void paintShelf(QPainter &p, qreal left, qreal right, qreal y)
{
    p.save();
    QLinearGradient board(0, y, 0, y + 8);
    board.setColorAt(0, QColor(206, 150, 90));
    board.setColorAt(0.3, QColor(170, 110, 60));
    board.setColorAt(1, QColor(110, 64, 30));
    QLinearGradient shadow(0, y + 8, 0, y + 20);
    shadow.setColorAt(0, QColor(40, 20, 6, 100));
    shadow.setColorAt(1, QColor(40, 20, 6, 0));
    p.fillRect(QRectF(left, y + 8, right - left, 12), shadow);
    p.setPen(QPen(QColor(50, 26, 10), 0.9));
    p.setBrush(board);
    p.drawRect(QRectF(left, y, right - left, 8));
    for (qreal x : {left + 14, right - 14}) { // brackets
        QPainterPath bracket;
        bracket.moveTo(x - 3, y + 8);
        bracket.lineTo(x + 3, y + 8);
        bracket.lineTo(x + 3, y + 24);
        bracket.quadTo(x + 3, y + 12, x - 3, y + 8);
        p.setBrush(QColor(130, 80, 40));
        p.drawPath(bracket);
    }
    p.restore();
}

void paintWorktop(QPainter &p, int width)
{
    WoodStyle top;
    top.seed = 71;
    top.plankHeight = 0;
    top.light = QColor(222, 170, 108);
    top.dark = QColor(150, 96, 50);
    // The worktop fills the 14-pixel strip between wall and dresser. The gradient lights its upper
    // edge and darkens its lower one.
    paintWood(p, QRect(0, wallBottom, width, dresserTop - wallBottom), top);
    QLinearGradient edge(0, wallBottom, 0, dresserTop);
    edge.setColorAt(0, QColor(255, 230, 190, 70));
    edge.setColorAt(0.35, QColor(255, 230, 190, 0));
    edge.setColorAt(0.7, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(30, 12, 2, 120));
    p.fillRect(QRectF(0, wallBottom, width, dresserTop - wallBottom), edge);
    p.setPen(QPen(QColor(40, 20, 6), 1));
    p.drawLine(QPointF(0, wallBottom + 0.5), QPointF(width, wallBottom + 0.5));
    p.drawLine(QPointF(0, dresserTop - 0.5), QPointF(width, dresserTop - 0.5));
}

void paintDresser(QPainter &p, int width)
{
    // The carcass in walnut, the drawer fronts in honey-coloured wood.
    WoodStyle walnut;
    walnut.seed = 79;
    walnut.plankHeight = 0;
    walnut.vertical = true;
    walnut.light = QColor(128, 76, 38);
    walnut.dark = QColor(70, 38, 16);
    paintWood(p, QRect(0, dresserTop, width, floorTop - dresserTop), walnut);
    p.fillRect(QRectF(0, dresserTop, width, 8), QColor(20, 8, 0, 70));

    WoodStyle honey;
    honey.plankHeight = 0;
    honey.knotsPerBoard = 1;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 4; ++r) {
            const QRectF drawer(drawerColumns[c][0], drawerRows[r][0],
                                drawerColumns[c][1] - drawerColumns[c][0],
                                drawerRows[r][1] - drawerRows[r][0]);
            // A dark recess around the drawer, then the front with a bevelled edge.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(26, 12, 4));
            // The recess is 2 larger than the front on every side, so a dark outline stays visible
            // around it.
            p.drawRect(drawer.adjusted(-2, -2, 2, 2));
            // The seed is 101 + c·4 + r, which runs from 101 to 112, so no two drawers share a
            // seed.
            honey.seed = 101u + static_cast<std::uint32_t>(c * 4 + r);
            paintWood(p, drawer.toRect(), honey);
            QLinearGradient lit(drawer.topLeft(), drawer.bottomLeft());
            lit.setColorAt(0, QColor(255, 236, 200, 60));
            lit.setColorAt(0.5, QColor(255, 236, 200, 0));
            lit.setColorAt(1, QColor(30, 12, 2, 60));
            p.fillRect(drawer, lit);
            // Light lines on the top and left and dark ones on the bottom and right form the
            // bevel.
            p.setPen(QPen(QColor(255, 226, 180, 120), 1));
            p.drawLine(drawer.topLeft() + QPointF(0.5, 0.5), drawer.topRight() + QPointF(-0.5, 0.5));
            p.drawLine(drawer.topLeft() + QPointF(0.5, 0.5), drawer.bottomLeft() + QPointF(0.5, -0.5));
            p.setPen(QPen(QColor(40, 18, 6, 160), 1));
            p.drawLine(drawer.bottomLeft() + QPointF(0.5, -0.5), drawer.bottomRight() + QPointF(-0.5, -0.5));
            p.drawLine(drawer.topRight() + QPointF(-0.5, 0.5), drawer.bottomRight() + QPointF(-0.5, -0.5));
            // Brass knobs on either side of the drawer's label.
            for (qreal x : {drawer.left() + 11, drawer.right() - 11}) {
                const QPointF knob(x, drawer.center().y());
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 12, 2, 90));
                p.drawEllipse(knob + QPointF(1, 1.5), 4.2, 4.2);
                QRadialGradient metal(knob - QPointF(1.4, 1.6), 5);
                metal.setColorAt(0, palette::brassLight);
                metal.setColorAt(0.5, palette::brass);
                metal.setColorAt(1, palette::brassDark);
                p.setPen(QPen(QColor(60, 40, 10), 0.7));
                p.setBrush(metal);
                p.drawEllipse(knob, 4, 4);
            }
        }
    }
    // Floor of terracotta tiles.
    p.fillRect(QRectF(0, floorTop, width, 12), QColor(150, 70, 40));
    // Joints every 34 pixels, starting at −10, slant 8 to the left across the 12-pixel strip. The
    // dark band over them is the dresser's shadow on the floor.
    for (qreal x = -10; x < width; x += 34) {
        p.setPen(QPen(QColor(100, 44, 24), 1));
        p.drawLine(QPointF(x, floorTop), QPointF(x - 8, floorTop + 12));
    }
    p.fillRect(QRectF(0, floorTop, width, 4), QColor(20, 8, 0, 110));
}

} // namespace

namespace {

// Everything is drawn at logical coordinates on a canvas for dpr. The order of calls is the
// stacking order, so moving a call changes what covers what.
QPixmap paintedKitchen(QSize size, const QList<MenuLabel> &labels, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int width = size.width();
    paintPlaster(p, width, 200);

    paintTiles(p, QRectF(0, 200, width, wallBottom - 200));
    paintBeam(p, width);
    paintWindow(p);
    // Each inner edge lies 34 inside the frame, so both curtains overlap the window's sides.
    paintCurtain(p, windowFrame.left() + 34, true);
    paintCurtain(p, windowFrame.right() - 34, false);
    paintRod(p);
    paintHerbPot(p, QPointF(62, windowFrame.bottom() - 1), 40);
    paintJug(p, QRectF(170, windowFrame.bottom() - 26, 20, 24));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(258, 78), 2, 2); // the pan's nail
    paintCopperPan(p, QPointF(258, 136), 31);

    paintShelf(p, 514, width, 96);
    paintJar(p, QRectF(522, 62, 20, 34), QColor(190, 60, 40), QColor(200, 40, 36));
    paintJar(p, QRectF(548, 54, 24, 42), QColor(236, 196, 90), QColor(40, 110, 60));
    paintJar(p, QRectF(578, 66, 18, 30), QColor(150, 96, 50), QColor(200, 40, 36));
    paintJar(p, QRectF(602, 58, 22, 38), QColor(120, 150, 60), QColor(50, 80, 150));
    paintShelf(p, 514, width, 186);
    paintBowls(p, QPointF(546, 186), 42);
    paintJug(p, QRectF(584, 150, 26, 36));

    paintWorktop(p, width);
    paintBreadBoard(p, QRectF(40, 286, 110, 12));
    paintTomato(p, QPointF(170, 292), 7);
    paintTomato(p, QPointF(186, 295), 6);
    paintSpoonJar(p, QRectF(206, 270, 24, 28));
    paintStockPot(p, QRectF(476, 258, 64, 40));
    paintSteam(p, QPointF(508, 238), 56);

    paintDresser(p, width);

    // Daylight from the window, fading into the corners.
    QRadialGradient daylight(QPointF(120, 110), 420);
    daylight.setColorAt(0, QColor(255, 236, 190, 50));
    daylight.setColorAt(1, QColor(255, 236, 190, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), daylight);
    paintVignette(p, QRectF(QPointF(0, 0), size), 0.4);

    // Labels come last so nothing covers their text. Their rects use the scene's logical
    // coordinates.
    for (const MenuLabel &label : labels)
        paintLabel(p, label.rect, label.text, LabelStyle::Menu);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QPixmap kitchen(QSize size, const QList<MenuLabel> &labels, qreal dpr)
{
    // The name lists each label's rect and text, for example kitchen|40,328,177,40 Text, so
    // changing any label paints and stores a new picture. The lambda can capture by reference
    // because kept() calls paint, if at all, before it returns.
    QString name = u"kitchen"_s;
    for (const MenuLabel &label : labels)
        name += u"|%1,%2,%3,%4 %5"_s.arg(label.rect.x())
                    .arg(label.rect.y())
                    .arg(label.rect.width())
                    .arg(label.rect.height())
                    .arg(label.text);
    return kept(name, size, dpr, [&] { return paintedKitchen(size, labels, dpr); });
}

} // namespace artwork
