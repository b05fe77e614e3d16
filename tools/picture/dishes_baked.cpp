// Baked and sweet dishes: pancakes, cakes, pies, biscuits, puddings and bread.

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

void berry(Canvas &c, QPointF at, double r, const QColor &colour)
{
    const QPainterPath shape = Ellipse{at, r, r * 0.92}.path();
    softShadow(c.p, shape, r * 0.4, 0.45, {2, 3});
    paintLit(c.p, shape, vary(colour, c.rng, 0.08), 0.5);
    gleam(c.p, at + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.22, 0.8);
}

// The cut face of a layered cake between its top edge a-b and height below: the layers run
// parallel to the top edge, as the layers of a real cake do in perspective.
void layeredFace(Canvas &c, QPointF a, QPointF b, double height, const QColor &sponge, const QColor &cream)
{
    static constexpr double layers[] = {0.1, 0.24, 0.1, 0.24, 0.1, 0.22};
    double y = 0;
    for (int i = 0; i < 6; ++i) {
        const double next = y + layers[i] * height;
        QPainterPath band;
        band.moveTo(a + QPointF(0, y));
        band.lineTo(b + QPointF(0, y));
        band.lineTo(b + QPointF(0, next + 0.6));
        band.lineTo(a + QPointF(0, next + 0.6));
        band.closeSubpath();
        const bool isSponge = i % 2;
        c.p.fillPath(band, isSponge ? sponge : cream);
        if (isSponge)
            specks(c.p, band, {shade(sponge, -0.3), shade(sponge, 0.2)}, c.rng, 50, 1.1);
        y = next;
    }
}

} // namespace

void paintPancakes(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const Ellipse well = plate(c, QPointF(200, 170), 175, 0.6);
    const int count = c.rng.range(5, 8);
    Ellipse disc = well.scaled(0.82).moved(0, 6);
    for (int i = 0; i < count; ++i) {
        const Ellipse pancake{disc.centre + QPointF(c.rng.range(-4, 4), 0), disc.rx * c.rng.range(0.97, 1.02),
                              disc.ry};
        const QPainterPath edge =
            blobPath(pancake.centre + QPointF(0, 4), pancake.rx, pancake.ry, c.rng, 0.05, 14);
        softShadow(c.p, edge, 5, 0.35, {1, 3});
        c.p.fillPath(edge, shade(c.main, -0.25));
        const QPainterPath face = blobPath(pancake.centre, pancake.rx, pancake.ry, c.rng, 0.05, 14);
        paintLit(c.p, face, c.main, 0.2);
        mottle(c.p, face, shade(c.main, -0.3), c.rng, 60, 2, 6, 0.3, 0.4);
        disc = disc.moved(0, -7);
    }
    // Jam or syrup on top, running over the front.
    const Ellipse top = disc.moved(0, 7);
    const QPainterPath topping = blobPath(top.centre, top.rx * 0.55, top.ry * 0.5, c.rng, 0.3, 10);
    for (int i = 0; i < 3; ++i) { // runs from the topping down the front of the stack
        const double dx = c.rng.range(-0.45, 0.45) * top.rx;
        const double edge = top.ry * std::sqrt(1 - (dx / top.rx) * (dx / top.rx));
        const QPointF start = top.centre + QPointF(dx, 0);
        const double length = edge + c.rng.range(4, 5.0 * (count - 1));
        QPainterPath drip;
        drip.addRoundedRect(QRectF(start.x() - 4, start.y(), 8, length), 4, 4);
        drip.addEllipse(start + QPointF(0, length - 2), 6, 6);
        c.p.fillPath(drip, shade(c.second, -0.1));
        gleam(c.p, start + QPointF(-1.5, length * 0.6), 1.5, length * 0.25, 0.5);
    }
    softShadow(c.p, topping, 4, 0.35, {1, 3});
    paintLit(c.p, topping, c.second, 0.35);
    for (int i = 0; i < 4; ++i)
        gleam(c.p, pointIn(topping, c.rng), 10, 3, 0.55);
    for (int i = 0; i < 3; ++i)
        berry(c, pointIn(topping, c.rng), 8, shade(c.second, -0.1));
    leaf(c, top.centre + QPointF(10, -12), 26, -40, QColor(50, 140, 60), 0.5);
    // Powdered sugar over everything.
    specks(c.p, well.scaled(1.1).path(), {QColor(255, 255, 255, 200)}, c.rng, 160, 1.0);
}

void paintCake(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}), 105);
    const Ellipse stand = plate(c, QPointF(200, 222), 170, 0.34);
    const double height = 78;
    const Ellipse top{QPointF(200, stand.centre.y() - height - 2), 128, 128 * 0.34};
    const Ellipse bottom = top.moved(0, height);
    const QColor cream = c.second;
    // The wedge that has been cut out faces the viewer.
    const double a1 = 1.25, a2 = 2.0;
    const QPointF p1 = top.at(a1), p2 = top.at(a2);
    QPainterPath side;
    side.moveTo(top.centre + QPointF(-top.rx, 0));
    side.lineTo(bottom.centre + QPointF(-bottom.rx, 0));
    side.arcTo(bottom.rect(), 180, 180);
    side.lineTo(top.centre + QPointF(top.rx, 0));
    side.arcTo(top.rect(), 0, -180);
    side.closeSubpath();
    QPainterPath notch;
    notch.moveTo(top.centre);
    notch.lineTo(p1);
    notch.lineTo(p1 + QPointF(0, height + 40));
    notch.lineTo(p2 + QPointF(0, height + 40));
    notch.lineTo(p2);
    notch.closeSubpath();
    softShadow(c.p, side, 10, 0.55, {8, 6});
    const QPainterPath outer = side.subtracted(notch);
    QLinearGradient sideLight(bottom.rect().topLeft(), bottom.rect().topRight());
    sideLight.setColorAt(0, shade(cream, -0.05));
    sideLight.setColorAt(0.3, shade(cream, 0.12));
    sideLight.setColorAt(1, shade(cream, -0.3));
    c.p.fillPath(outer, sideLight);
    mottle(c.p, outer, cream, c.rng, 60, 3, 8, 0.06, 0.4);
    // The two cut faces show the layers; the one facing the light is brighter.
    layeredFace(c, top.centre, p1, height, shade(c.main, -0.15), shade(cream, -0.12));
    layeredFace(c, top.centre, p2, height, c.main, cream);
    QPainterPath topFace = top.path().subtracted(notch);
    paintLit(c.p, topFace, shade(cream, 0.05), 0.12);
    // Rosettes along the rim and fruit on top.
    for (int i = 0; i < 14; ++i) {
        const double a = 6.2832 * i / 14;
        if (a > a1 - 0.15 && a < a2 + 0.15)
            continue;
        const QPointF at = top.at(a, 0.85);
        const QPainterPath rosette = blobPath(at, 10, 7, c.rng, 0.2, 8);
        softShadow(c.p, rosette, 3, 0.4, {1, 2});
        paintLit(c.p, rosette, cream, 0.3);
        c.p.setPen(QPen(withAlpha(shade(cream, -0.2), 0.7), 0.8));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawArc(QRectF(at.x() - 6, at.y() - 4, 12, 8), 0, 270 * 16);
        c.p.setPen(Qt::NoPen);
        if (i % 2 == 0)
            berry(c, at - QPointF(0, 6), 5.5, QColor(180, 20, 40));
    }
    specks(c.p, topFace, {c.main, shade(c.main, -0.3)}, c.rng, 120, 2.2); // chocolate shavings
    // The slice on its own small plate in front.
    const Ellipse small = plate(c, QPointF(318, 262), 62, 0.34);
    const QPointF a = small.centre + QPointF(-40, -38), b = small.centre + QPointF(30, -44);
    QPainterPath slice;
    slice.moveTo(a);
    slice.lineTo(b);
    slice.lineTo(b + QPointF(0, 44));
    slice.lineTo(a + QPointF(0, 44));
    slice.closeSubpath();
    softShadow(c.p, slice, 4, 0.5, {3, 3});
    layeredFace(c, a, b, 44, c.main, cream);
    QPainterPath sliceTop;
    sliceTop.moveTo(a);
    sliceTop.lineTo(b);
    sliceTop.lineTo(b + QPointF(22, -10));
    sliceTop.closeSubpath();
    paintLit(c.p, sliceTop, cream, 0.1);
    berry(c, b + QPointF(4, -6), 5, QColor(180, 20, 40));
}

void paintPie(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Gingham, Surface::Linen}));
    const Ellipse tray = bakingTray(c, QPointF(200, 155), 182, 0.62);
    paintLit(c.p, tray.path(), c.main, 0.25);
    c.p.save();
    c.p.setClipPath(tray.path());
    if (c.rng.chance(0.6)) {
        // A rolled pie coiled from the middle out.
        QPainterPath coil;
        const double turns = 5.5;
        for (double t = 0; t < turns * 6.2832; t += 0.08) {
            const QPointF pt = tray.at(t, 0.04 + t / (turns * 6.2832) * 0.98);
            if (t == 0)
                coil.moveTo(pt);
            else
                coil.lineTo(pt);
        }
        const double spacing = tray.rx / turns;
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(shade(c.main, -0.35), spacing * 0.95, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(coil.translated(0, 2));
        c.p.setPen(QPen(c.main, spacing * 0.7, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(coil);
        c.p.setPen(QPen(shade(c.main, 0.3), spacing * 0.22, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(coil.translated(-spacing * 0.12, -spacing * 0.18));
    } else {
        // Cut into squares: each cut a dark groove with the filling showing in it.
        const QRectF r = tray.rect();
        const auto cut = [&](QPointF a, QPointF b) {
            c.p.setPen(QPen(shade(c.main, -0.55), 4.5, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(a, b);
            c.p.setPen(QPen(withAlpha(c.second, 0.8), 1.6, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(a + QPointF(0, 1), b + QPointF(0, 1));
        };
        for (double x = r.left(); x < r.right(); x += 56)
            cut(QPointF(x, r.top()), QPointF(x + 34, r.bottom()));
        for (double y = r.top() + 22; y < r.bottom(); y += 34)
            cut(QPointF(r.left(), y), QPointF(r.right(), y + 6));
        c.p.setPen(Qt::NoPen);
        for (int i = 0; i < 30; ++i) // the squares rise a little between the cuts
            gleam(c.p, pointIn(tray.scaled(0.9), c.rng), 14, 5, 0.25);
    }
    c.p.setPen(Qt::NoPen);
    // Flaky pastry: blistered, browned in places.
    mottle(c.p, tray.path(), shade(c.main, -0.4), c.rng, 160, 4, 14, 0.3, 0.4);
    mottle(c.p, tray.path(), shade(c.main, 0.3), c.rng, 60, 4, 10, 0.2, 0.35);
    for (int i = 0; i < 160; ++i) {
        const QPointF at = pointIn(tray, c.rng);
        c.p.setPen(QPen(withAlpha(shade(c.main, 0.45), 0.6), 1.1));
        c.p.drawArc(QRectF(at.x(), at.y(), c.rng.range(4, 9), c.rng.range(2, 5)), 0, 180 * 16);
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    if (c.rng.chance(0.5))
        specks(c.p, tray.path(), {QColor(246, 236, 200)}, c.rng, 90, 1.6); // sesame
}

void paintCookies(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const Ellipse well = plate(c, QPointF(200, 160), 182, 0.62);
    QList<QPointF> places;
    for (int ring = 0; ring < 3; ++ring) {
        const int count = ring == 0 ? 1 : ring * 6;
        for (int i = 0; i < count; ++i)
            places.append(well.at(6.2832 * i / count + ring, ring * 0.36));
    }
    std::ranges::sort(places, {}, &QPointF::y);
    const int style = c.rng.below(3);
    for (const QPointF &at : places) {
        const double r = c.rng.range(24, 29);
        const Ellipse cookie{at + QPointF(c.rng.range(-4, 4), c.rng.range(-3, 3)), r, r * 0.62};
        const QPainterPath edge =
            blobPath(cookie.centre + QPointF(0, 5), cookie.rx, cookie.ry, c.rng, 0.06, 10);
        softShadow(c.p, edge, 5, 0.5, {3, 4});
        c.p.fillPath(edge, shade(c.main, -0.25));
        const QPainterPath face = blobPath(cookie.centre, cookie.rx, cookie.ry, c.rng, 0.06, 10);
        paintLit(c.p, face, vary(c.main, c.rng, 0.05), 0.3);
        mottle(c.p, face, shade(c.main, -0.2), c.rng, 25, 1.5, 4, 0.3, 0.4);
        if (style == 0) { // a drop of jam in the middle
            const QPainterPath jam = Ellipse{cookie.centre, r * 0.35, r * 0.22}.path();
            paintLit(c.p, jam, c.second, 0.4);
            gleam(c.p, cookie.centre + QPointF(-3, -2), 4, 2, 0.7);
        } else if (style == 1) { // half dipped in chocolate
            c.p.save();
            c.p.setClipRect(QRectF(cookie.centre.x(), 0, 100, pictureHeight));
            paintLit(c.p, face, QColor(70, 40, 24), 0.35);
            c.p.restore();
        }
        specks(c.p, face, {QColor(255, 255, 255, 210), shade(c.main, 0.4)}, c.rng, style == 2 ? 90 : 20, 1.1);
    }
}

void paintPudding(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}), 110);
    const double cx = 190, rimY = 118, bottomY = 238, rx = 92;
    const Ellipse rim{QPointF(cx, rimY), rx, rx * 0.3};
    const Ellipse base{QPointF(cx, bottomY), rx * 0.62, rx * 0.62 * 0.3};
    QPainterPath glass;
    glass.moveTo(rim.centre + QPointF(-rx, 0));
    glass.cubicTo(QPointF(cx - rx, bottomY - 40), QPointF(cx - base.rx, bottomY - 10),
                  base.centre + QPointF(-base.rx, 0));
    glass.arcTo(base.rect(), 180, 180);
    glass.cubicTo(QPointF(cx + base.rx, bottomY - 10), QPointF(cx + rx, bottomY - 40),
                  rim.centre + QPointF(rx, 0));
    glass.arcTo(rim.rect(), 0, -180);
    glass.closeSubpath();
    softShadow(c.p, glass, 10, 0.45, {10, 8});
    // Layers of cream and sauce seen through the glass.
    c.p.save();
    c.p.setClipPath(glass);
    const double fill = rimY + 16;
    c.p.fillRect(QRectF(0, fill, pictureWidth, pictureHeight), c.main);
    QLinearGradient body(QPointF(cx - rx, 0), QPointF(cx + rx, 0));
    body.setColorAt(0, withAlpha(QColor(0, 0, 0), 0.15));
    body.setColorAt(0.3, withAlpha(QColor(255, 255, 255), 0.15));
    body.setColorAt(1, withAlpha(QColor(0, 0, 0), 0.3));
    c.p.fillRect(QRectF(0, fill, pictureWidth, pictureHeight), body);
    QPainterPath band;
    band.moveTo(0, bottomY - 50);
    for (double x = 0; x <= pictureWidth; x += 20)
        band.lineTo(x, bottomY - 50 + std::sin(x / 25) * 5);
    band.lineTo(pictureWidth, pictureHeight);
    band.lineTo(0, pictureHeight);
    band.closeSubpath();
    c.p.fillPath(band, shade(c.second, -0.05));
    mottle(c.p, band, c.second, c.rng, 40, 3, 8, 0.15, 0.4);
    c.p.restore();
    // The top of the cream with sauce and fruit.
    const Ellipse surface{QPointF(cx, fill), rx * 0.93, rx * 0.93 * 0.3};
    paintLit(c.p, surface.path(), shade(c.main, 0.08), 0.15);
    const QPainterPath sauce = blobPath(surface.centre, surface.rx * 0.6, surface.ry * 0.6, c.rng, 0.4, 10);
    paintLit(c.p, sauce, c.second, 0.3);
    gleam(c.p, surface.centre + QPointF(-14, -3), 14, 3, 0.6);
    const QPainterPath dollop = blobPath(surface.centre - QPointF(0, 10), 24, 16, c.rng, 0.2, 9);
    softShadow(c.p, dollop, 4, 0.4, {2, 3});
    paintLit(c.p, dollop, QColor(252, 250, 244), 0.2);
    berry(c, surface.centre - QPointF(-2, 24), 9, QColor(190, 20, 40));
    leaf(c, surface.centre - QPointF(-10, 28), 20, -30, QColor(50, 140, 60), 0.5);
    // The glass itself: its edges and reflections.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(255, 255, 255, 140), 2));
    c.p.drawPath(glass);
    c.p.setPen(QPen(QColor(255, 255, 255, 120), 6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx - rx * 0.72, rimY + 22), QPointF(cx - rx * 0.55, bottomY - 30));
    c.p.setPen(QPen(QColor(255, 255, 255, 70), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx + rx * 0.7, rimY + 26), QPointF(cx + rx * 0.52, bottomY - 40));
    c.p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    c.p.drawEllipse(rim.rect());
    c.p.setPen(Qt::NoPen);
    // A spoon lying beside the glass.
    QPainterPath spoon;
    spoon.addEllipse(QPointF(330, 250), 16, 9);
    QPainterPath handle;
    handle.moveTo(344, 247);
    handle.lineTo(398, 228);
    handle.lineTo(400, 233);
    handle.lineTo(346, 253);
    handle.closeSubpath();
    spoon = spoon.united(handle);
    softShadow(c.p, spoon, 3, 0.5, {3, 4});
    QLinearGradient metal(QPointF(0, 228), QPointF(0, 258));
    metal.setColorAt(0, QColor(240, 240, 242));
    metal.setColorAt(1, QColor(140, 140, 146));
    c.p.fillPath(spoon, metal);
}

void paintBread(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen}));
    const QPainterPath top = board(c, QRectF(20, 40, 360, 240));
    const Ellipse loaf{QPointF(c.rng.range(185, 205), 138), 126, 72};
    const double rise = 34;
    // The loaf's side: its rim and the top joined, darker towards the board.
    QPainterPath body = loaf.moved(0, rise).path().united(loaf.path());
    QPainterPath between;
    between.addRect(QRectF(loaf.centre.x() - loaf.rx, loaf.centre.y(), 2 * loaf.rx, rise));
    body = body.united(between);
    softShadow(c.p, body, 12, 0.65, {8, 8});
    QLinearGradient sideShade(QPointF(0, loaf.centre.y()), QPointF(0, loaf.centre.y() + loaf.ry + rise));
    sideShade.setColorAt(0, shade(c.main, -0.1));
    sideShade.setColorAt(1, shade(c.main, -0.55));
    c.p.fillPath(body, sideShade);
    // The domed top: bright where the light falls, rounding off at its edge.
    const Ellipse dome = loaf.scaled(0.97).moved(0, 4);
    QRadialGradient domeLight(dome.centre + QPointF(-dome.rx * 0.3, -dome.ry * 0.35), dome.rx * 1.1);
    domeLight.setColorAt(0, shade(c.main, 0.3));
    domeLight.setColorAt(0.55, c.main);
    domeLight.setColorAt(0.85, shade(c.main, -0.2));
    domeLight.setColorAt(1, withAlpha(shade(c.main, -0.3), 0));
    c.p.fillPath(body, domeLight);
    mottle(c.p, body, shade(c.main, -0.25), c.rng, 130, 3, 10, 0.25, 0.3);
    mottle(c.p, dome.path(), shade(c.main, 0.2), c.rng, 50, 3, 8, 0.2, 0.3);
    // Scored pattern: a ring and spokes, opened in baking to show the crumb colour.
    const int spokes = c.rng.chance(0.5) ? 4 : 6;
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < spokes; ++i) {
        const double a = 6.2832 * i / spokes;
        QPainterPath cut;
        cut.moveTo(loaf.at(a, 0.3));
        cut.quadTo(loaf.at(a + 0.15, 0.55), loaf.at(a, 0.82));
        c.p.setPen(QPen(shade(c.main, -0.45), 11, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(cut.translated(1, 2));
        c.p.setPen(QPen(mix(c.second, c.main, 0.45), 6, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(cut);
        c.p.setPen(QPen(withAlpha(shade(c.main, 0.4), 0.6), 2, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(cut.translated(-3, -2));
    }
    c.p.setPen(QPen(mix(c.second, c.main, 0.55), 3));
    c.p.drawEllipse(loaf.scaled(0.22).rect());
    c.p.setPen(Qt::NoPen);
    specks(c.p, loaf.scaled(0.9).path(), {QColor(250, 246, 236, 180)}, c.rng, 220, 1.2); // flour
    // A slice in front shows the crumb.
    const QPainterPath slice = blobPath(QPointF(300, 240), 52, 24, c.rng, 0.1, 10);
    softShadow(c.p, slice, 5, 0.5, {3, 4});
    c.p.fillPath(slice.translated(0, 5), shade(c.main, -0.3));
    paintLit(c.p, slice, c.second, 0.1);
    mottle(c.p, slice, shade(c.second, -0.2), c.rng, 70, 1, 3, 0.2, 0.5);
    specks(c.p, top, {shade(c.main, -0.1), c.second}, c.rng, 40, 2.0); // crumbs
}

} // namespace databuilder::picture
