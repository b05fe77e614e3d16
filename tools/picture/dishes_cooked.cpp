// Cooked dishes: soups, stews, roasts, grilled meat, stuffed vegetables and dumplings.

#include "dishes.h"
#include "food.h"
#include "surfaces.h"
#include "tableware.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace databuilder::picture {

namespace {

// The far wall of a vessel shades the top of what is in it.
void rimShadow(Canvas &c, const Ellipse &e, double strength)
{
    QLinearGradient g(e.rect().topLeft(), e.rect().bottomLeft());
    g.setColorAt(0, QColor(20, 10, 0, int(255 * strength)));
    g.setColorAt(0.35, QColor(20, 10, 0, 0));
    c.p.fillPath(e.path(), g);
}

void soupSurface(Canvas &c, const Ellipse &e)
{
    QRadialGradient g(e.centre + QPointF(e.rx * 0.1, e.ry * 0.2), e.rx);
    g.setColorAt(0, shade(c.main, 0.12));
    g.setColorAt(0.8, c.main);
    g.setColorAt(1, shade(c.main, -0.2));
    c.p.fillPath(e.path(), g);
    mottle(c.p, e.path(), c.main, c.rng, 110, 3, 12, 0.12, 0.3);
    const QPainterPath area = e.scaled(0.92).path();
    const int pieces = c.rng.range(10, 20);
    for (int i = 0; i < pieces; ++i)
        cube(c, pointIn(e.scaled(0.8), c.rng), c.rng.range(7, 12), c.second);
    // Drops of fat on the surface.
    c.p.save();
    c.p.setClipPath(area);
    for (int i = 0; i < 40; ++i) {
        const QPointF at = pointIn(e.scaled(0.9), c.rng);
        const double r = c.rng.range(1.2, 4.5);
        c.p.setPen(QPen(withAlpha(shade(c.main, -0.3), 0.5), 0.6));
        c.p.setBrush(withAlpha(mix(c.main, QColor(255, 220, 120), 0.5), 0.55));
        c.p.drawEllipse(at, r, r * 0.7);
    }
    c.p.restore();
    if (c.rng.chance(0.35)) { // a swirl of cream
        QPainterPath swirl;
        for (double t = 0; t < 12; t += 0.2) {
            const QPointF pt = e.at(t, 0.05 + t * 0.045);
            if (t == 0)
                swirl.moveTo(pt);
            else
                swirl.lineTo(pt);
        }
        c.p.setPen(QPen(QColor(250, 248, 240, 220), 3.2, Qt::SolidLine, Qt::RoundCap));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(swirl);
        c.p.setPen(Qt::NoPen);
    }
    choppedHerbs(c, e.scaled(0.75).path(), 70);
    rimShadow(c, e, 0.35);
    gleam(c.p, e.at(3.8, 0.5), e.rx * 0.32, e.ry * 0.12, 0.35);
}

void spoon(Canvas &c, QPointF bowlCentre, double angle, double size)
{
    c.p.save();
    c.p.translate(bowlCentre);
    c.p.rotate(angle);
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), size * 0.22, size * 0.14);
    QPainterPath handle;
    handle.moveTo(size * 0.2, -size * 0.03);
    handle.lineTo(size * 1.05, -size * 0.05);
    handle.lineTo(size * 1.05, size * 0.03);
    handle.lineTo(size * 0.2, size * 0.03);
    handle.closeSubpath();
    shape = shape.united(handle);
    softShadow(c.p, shape, size * 0.05, 0.5, {4, 6});
    QLinearGradient metal(QPointF(0, -size * 0.15), QPointF(0, size * 0.15));
    metal.setColorAt(0, QColor(236, 236, 238));
    metal.setColorAt(0.5, QColor(150, 150, 156));
    metal.setColorAt(1, QColor(210, 210, 214));
    c.p.fillPath(shape, metal);
    c.p.restore();
}

} // namespace

void paintSoup(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Gingham, Surface::Linen}));
    const double tilt = c.rng.range(0.56, 0.64);
    const QPointF centre(c.rng.range(180, 210), c.rng.range(132, 145));
    const double rx = c.rng.range(112, 126);
    if (c.rng.chance(0.6))
        plate(c, centre + QPointF(0, rx * 0.42), rx * 1.4, tilt);
    else
        herbSprig(c, centre + QPointF(rx * 1.05, rx * 0.55), 60, -70);
    const Ellipse surface = bowl(c, centre, rx, tilt, rx * 0.5);
    soupSurface(c, surface);
    if (c.rng.chance(0.5))
        spoon(c, QPointF(centre.x() + rx * 1.12, centre.y() + rx * 0.9), -20, 130);
    steam(c, surface.centre - QPointF(0, 10), surface.rx);
}

void paintStew(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}));
    const double tilt = c.rng.range(0.56, 0.64);
    const QPointF centre(c.rng.range(175, 195), c.rng.range(140, 150));
    const double rx = c.rng.range(108, 120);
    const Ellipse e = clayPot(c, centre, rx, tilt, rx * 0.55);
    c.p.fillPath(e.path(), shade(c.main, -0.25));
    mottle(c.p, e.path(), shade(c.main, -0.1), c.rng, 80, 4, 10, 0.15, 0.5);
    QList<QPointF> spots;
    for (int i = 0; i < 34; ++i)
        spots.append(pointIn(e.scaled(0.85), c.rng));
    std::ranges::sort(spots, {}, &QPointF::y);
    c.p.save();
    c.p.setClipPath(e.path());
    for (const QPointF &at : spots) {
        if (c.rng.chance(0.6))
            chunk(c, at, c.rng.range(9, 15), shade(c.main, c.rng.range(-0.15, 0.1)));
        else
            chunk(c, at, c.rng.range(7, 11), c.second, 0.2);
    }
    if (c.rng.chance(0.6))
        leaf(c, pointIn(e.scaled(0.5), c.rng), 40, c.rng.range(0, 360), QColor(110, 120, 50), 0.35);
    choppedHerbs(c, e.scaled(0.8).path(), 60);
    rimShadow(c, e, 0.5);
    c.p.restore();
    steam(c, e.centre, e.rx);
}

void paintRoast(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const QPointF centre(c.rng.range(192, 208), 160);
    const Ellipse well = platter(c, centre, 180, 105);
    // Potatoes around the meat, the far ones first.
    QList<QPointF> potatoes;
    for (int i = 0; i < 11; ++i) {
        const double a = 6.2832 * i / 11 + c.rng.range(-0.15, 0.15);
        potatoes.append(well.at(a, c.rng.range(0.72, 0.85)));
    }
    std::ranges::sort(potatoes, {}, &QPointF::y);
    const auto paintPotato = [&](QPointF at) {
        const double size = c.rng.range(17, 24);
        chunk(c, at, size, c.second, 0.25);
        specks(c.p, blobPath(at, size * 0.8, size * 0.5, c.rng, 0.1), {shade(c.second, -0.35)}, c.rng, 12,
               1.5);
    };
    for (const QPointF &at : potatoes) {
        if (at.y() < centre.y())
            paintPotato(at);
    }
    const QPainterPath meat = blobPath(centre + QPointF(0, -14), 100, 52, c.rng, 0.12, 12);
    softShadow(c.p, meat.translated(0, 16), 12, 0.6, {6, 10});
    for (int i = 16; i > 0; i -= 2) // the roast's side, darker below
        c.p.fillPath(meat.translated(0, i), shade(c.main, -0.25 - i * 0.015));
    paintLit(c.p, meat, c.main, 0.5);
    mottle(c.p, meat, shade(c.main, -0.35), c.rng, 160, 4, 14, 0.25, 0.5);
    mottle(c.p, meat, shade(c.main, 0.25), c.rng, 40, 5, 12, 0.2, 0.4);
    specks(c.p, meat, {shade(c.main, -0.5), shade(c.main, 0.3)}, c.rng, 160, 1.2);
    c.p.save();
    c.p.setClipPath(meat);
    c.p.setPen(QPen(QColor(236, 226, 200, 210), 2.2));
    for (int i = -2; i <= 2; ++i) { // kitchen twine
        const double x = centre.x() + i * 36 + c.rng.range(-4, 4);
        QPainterPath twine;
        twine.moveTo(x - 6, centre.y() - 70);
        twine.quadTo(x + 8, centre.y() - 14, x - 4, centre.y() + 60);
        c.p.drawPath(twine);
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i)
        gleam(c.p, pointIn(meat, c.rng), c.rng.range(8, 18), c.rng.range(3, 6), 0.4);
    for (const QPointF &at : potatoes) {
        if (at.y() >= centre.y())
            paintPotato(at);
    }
    for (int i = 0; i < 3; ++i) { // rosemary
        const QPointF at = well.at(c.rng.range(0, 6.28), 0.55);
        const double angle = c.rng.range(0, 180);
        c.p.save();
        c.p.translate(at);
        c.p.rotate(angle);
        c.p.setPen(QPen(QColor(90, 70, 40), 1.4));
        c.p.drawLine(QPointF(0, 0), QPointF(50, 0));
        for (int n = 0; n < 18; ++n) {
            const double x = 3 + n * 2.6;
            c.p.setPen(QPen(vary(QColor(50, 90, 50), c.rng, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(x, 0), QPointF(x + 4, (n % 2 ? 1 : -1) * 7));
        }
        c.p.restore();
    }
    pepper(c, meat, 120);
}

void paintGrill(Canvas &c)
{
    const Surface surface = pickSurface(c, {Surface::Wood, Surface::Slate});
    paintSurface(c, surface);
    const bool onBoard = c.rng.chance(0.5);
    QPainterPath area;
    Ellipse dish{{200, 160}, 150, 90};
    if (onBoard) {
        area = board(c, QRectF(45, 60, 310, 200));
        dish = {{200, 150}, 135, 80};
    } else {
        dish = plate(c, QPointF(200, 158), 185, 0.62);
        area = dish.path();
    }
    // A spoonful of lyutenitsa and slices of tomato beside the meat.
    const QPointF side = dish.at(-0.6, 0.62);
    tomatoSlice(c, side, 22, 0.62, c.second);
    tomatoSlice(c, side + QPointF(-26, -12), 20, 0.62, c.second);
    const bool skewers = c.rng.chance(0.4);
    const int count = skewers ? 2 : 4 + c.rng.below(2);
    const double step = skewers ? 70 : 36;
    for (int i = 0; i < count; ++i) {
        const double offset = (i - (count - 1) / 2.0) * step;
        const QPointF at(dish.centre.x() - 25 + offset * 0.4, dish.centre.y() + offset);
        const double angle = c.rng.range(-14, -6);
        c.p.save();
        c.p.translate(at);
        c.p.rotate(angle);
        if (skewers) {
            c.p.setPen(QPen(QColor(200, 170, 120), 3));
            c.p.drawLine(QPointF(-120, 0), QPointF(120, 0));
            c.p.setPen(Qt::NoPen);
            for (int n = 0; n < 9; ++n) {
                const QPointF piece(-96 + n * 23, c.rng.range(-2, 2));
                const QColor colour = n % 3 == 2   ? vary(QColor(70, 130, 50), c.rng, 0.2)
                                      : n % 3 == 1 ? vary(QColor(236, 220, 200), c.rng, 0.05)
                                                   : c.main;
                chunk(c, piece, n % 3 == 0 ? 19 : 16, colour, 0.2);
                c.p.setPen(QPen(QColor(30, 16, 8, 160), 3));
                c.p.drawLine(piece + QPointF(-8, -9), piece + QPointF(4, 9));
                c.p.setPen(Qt::NoPen);
            }
        } else {
            QPainterPath sausage;
            const double length = c.rng.range(118, 132), width = c.rng.range(28, 32);
            sausage.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 2, width / 2);
            softShadow(c.p, sausage, 7, 0.6, {4, 7});
            paintLit(c.p, sausage, vary(c.main, c.rng, 0.08), 0.5);
            mottle(c.p, sausage, shade(c.main, -0.2), c.rng, 60, 1.5, 4, 0.3, 0.5);
            c.p.save();
            c.p.setClipPath(sausage);
            c.p.setPen(QPen(QColor(35, 18, 8, 200), 4.5, Qt::SolidLine, Qt::RoundCap));
            for (double x = -length / 2 + 8; x < length / 2; x += 17)
                c.p.drawLine(QPointF(x, -width / 2), QPointF(x + 10, width / 2));
            c.p.restore();
            c.p.setPen(Qt::NoPen);
            gleam(c.p, QPointF(-length * 0.15, -width * 0.25), length * 0.3, width * 0.12, 0.45);
        }
        c.p.restore();
    }
    // Chopped onion with parsley.
    const QPainterPath onion = blobPath(dish.at(2.5, 0.65), 30, 18, c.rng, 0.3);
    specks(c.p, onion, {QColor(244, 240, 236), QColor(226, 210, 226)}, c.rng, 120, 2.6);
    choppedHerbs(c, onion, 40);
    pepper(c, area, 60, QColor(150, 40, 20));
}

void paintVegetables(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Gingham, Surface::Linen}));
    const Ellipse tray = bakingTray(c, QPointF(200, 160), 180, 0.6);
    // The peppers lie in their sauce.
    const QColor sauce = shade(mix(c.main, QColor(150, 80, 40), 0.6), -0.2);
    c.p.fillPath(tray.path(), shade(sauce, -0.15));
    mottle(c.p, tray.path(), sauce, c.rng, 150, 4, 14, 0.2, 0.5);
    mottle(c.p, tray.path(), QColor(240, 170, 60), c.rng, 40, 3, 8, 0.2, 0.45); // drops of fat
    // Two rows of peppers side by side, their open ends to the right.
    QList<QPointF> peppers;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i)
            peppers.append(tray.centre +
                           QPointF(-30 + row * 40 + c.rng.range(-5, 5), -tray.ry * 0.62 + i * 30 + row * 14));
    }
    std::ranges::sort(peppers, {}, &QPointF::y);
    c.p.save();
    c.p.setClipPath(tray.path());
    for (const QPointF &at : peppers) {
        c.p.save();
        c.p.translate(at);
        c.p.rotate(c.rng.range(-12, -2));
        const double length = c.rng.range(110, 128), width = c.rng.range(36, 42);
        QPainterPath body;
        body.moveTo(length * 0.5, -width * 0.5);
        body.cubicTo(-length * 0.1, -width * 0.6, -length * 0.45, -width * 0.3, -length * 0.55, width * 0.05);
        body.cubicTo(-length * 0.45, width * 0.35, -length * 0.1, width * 0.55, length * 0.5, width * 0.5);
        body.closeSubpath();
        softShadow(c.p, body, 8, 0.55, {4, 7});
        const QColor skin = vary(c.main, c.rng, 0.08);
        paintLit(c.p, body, skin, 0.5);
        mottle(c.p, body, QColor(40, 20, 10), c.rng, 12, 2, 7, 0.2, 0.3); // charred patches
        c.p.setPen(QPen(withAlpha(shade(skin, -0.35), 0.5), 1.2));
        c.p.drawLine(QPointF(-length * 0.35, width * 0.05), QPointF(length * 0.45, width * 0.1));
        c.p.setPen(Qt::NoPen);
        gleam(c.p, QPointF(0, -width * 0.28), length * 0.32, width * 0.07, 0.65);
        // The open end shows the filling of rice and minced meat.
        const Ellipse mouth{QPointF(length * 0.5, 0), width * 0.16, width * 0.5};
        c.p.fillPath(mouth.path(), shade(skin, -0.2));
        c.p.fillPath(mouth.scaled(0.85).path(), c.second);
        specks(c.p, mouth.scaled(0.85).path(),
               {shade(c.second, 0.2), QColor(120, 70, 40), QColor(70, 120, 40)}, c.rng, 30, 1.8);
        c.p.restore();
    }
    c.p.restore();
    choppedHerbs(c, tray.path(), 80);
    pepper(c, tray.path(), 60);
}

void paintDumplings(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}));
    const bool inBowl = c.rng.chance(0.5);
    const Ellipse area =
        inBowl ? bowl(c, QPointF(200, 140), 140, 0.6, 60) : plate(c, QPointF(200, 155), 180, 0.62);
    if (inBowl)
        c.p.fillPath(area.path(), c.second);
    QList<QPointF> places;
    for (int i = 0; i < 22; ++i)
        places.append(pointIn(area.scaled(0.78), c.rng));
    std::ranges::sort(places, {}, &QPointF::y);
    for (const QPointF &at : places) {
        c.p.save();
        c.p.translate(at);
        c.p.rotate(c.rng.range(-30, 30));
        const double r = c.rng.range(30, 36);
        QPainterPath body;
        body.moveTo(-r, 0);
        body.cubicTo(-r, -r * 0.95, r, -r * 0.95, r, 0);
        body.quadTo(0, r * 0.3, -r, 0);
        softShadow(c.p, body, 6, 0.5, {3, 5});
        const QColor dough = vary(c.main, c.rng, 0.05);
        paintLit(c.p, body, dough, 0.3);
        if (c.rng.chance(0.35)) // browned in the pan
            mottle(c.p, body, QColor(190, 130, 60), c.rng, 12, 3, 7, 0.2, 0.5);
        // The pinched edge.
        c.p.setPen(QPen(withAlpha(shade(dough, -0.25), 0.7), 1.2));
        for (int n = 0; n < 9; ++n) {
            const double a = 3.1416 * (n + 0.5) / 9;
            const QPointF edge(-std::cos(a) * r * 0.92, -std::sin(a) * r * 0.7);
            c.p.drawLine(edge, edge * 0.82);
        }
        c.p.setPen(Qt::NoPen);
        gleam(c.p, QPointF(-r * 0.2, -r * 0.45), r * 0.4, r * 0.12, 0.5);
        c.p.restore();
    }
    // Butter with paprika over the top.
    for (int i = 0; i < 6; ++i) {
        const QPainterPath drizzle = blobPath(pointIn(area.scaled(0.6), c.rng), 14, 6, c.rng, 0.4);
        mottle(c.p, drizzle, QColor(214, 110, 40), c.rng, 6, 6, 12, 0.15, 0.45);
    }
    choppedHerbs(c, area.path(), 70);
    pepper(c, area.path(), 80);
}

} // namespace databuilder::picture
