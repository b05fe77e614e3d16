// Drinks in glasses and preserves in jars, seen from the side.

#include "dishes.h"
#include "food.h"
#include "surfaces.h"
#include "tableware.h"

#include <QLinearGradient>

#include <cmath>

namespace databuilder::picture {

namespace {

void glassEdges(Canvas &c, const QPainterPath &glass, const Ellipse &rim)
{
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(255, 255, 255, 120), 1.8));
    c.p.drawPath(glass);
    c.p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    c.p.drawEllipse(rim.rect());
    c.p.setPen(Qt::NoPen);
}

void liquidShading(Canvas &c, const QPainterPath &area, const QColor &colour)
{
    const QRectF b = area.boundingRect();
    QLinearGradient across(b.topLeft(), b.topRight());
    across.setColorAt(0, shade(colour, -0.25));
    across.setColorAt(0.3, shade(colour, 0.2));
    across.setColorAt(0.75, colour);
    across.setColorAt(1, shade(colour, -0.4));
    c.p.fillPath(area, across);
    QLinearGradient down(b.topLeft(), b.bottomLeft());
    down.setColorAt(0, withAlpha(QColor(255, 255, 255), 0.12));
    down.setColorAt(1, withAlpha(QColor(0, 0, 0), 0.25));
    c.p.fillPath(area, down);
}

void iceCube(Canvas &c, QPointF at, double size)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(c.rng.range(-25, 25));
    QPainterPath cube;
    cube.addRoundedRect(QRectF(-size / 2, -size / 2, size, size), size * 0.2, size * 0.2);
    c.p.fillPath(cube, QColor(255, 255, 255, 70));
    c.p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(cube);
    c.p.drawLine(QPointF(-size * 0.3, -size * 0.3), QPointF(size * 0.2, -size * 0.32));
    c.p.setPen(Qt::NoPen);
    c.p.restore();
}

void bubbles(Canvas &c, const QPainterPath &area, int count)
{
    c.p.save();
    c.p.setClipPath(area);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const QPointF at = pointIn(area, c.rng);
        const double r = c.rng.range(0.8, 2.4);
        c.p.setPen(QPen(QColor(255, 255, 255, 130), 0.7));
        c.p.drawEllipse(at, r, r);
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
}

// A round slice of citrus stuck on the rim, seen edge on.
void rimWheel(Canvas &c, QPointF at, double r, const QColor &colour)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(-12);
    c.p.scale(0.55, 1);
    lemonSlice(c, QPointF(0, 0), r, 1.0, colour);
    c.p.restore();
}

} // namespace

void paintDrink(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}), 150);
    const double cx = c.rng.range(185, 205), topY = 52, bottomY = 262, topR = 62, bottomR = 50;
    const Ellipse rim{QPointF(cx, topY), topR, topR * 0.22};
    const Ellipse base{QPointF(cx, bottomY), bottomR, bottomR * 0.22};
    QPainterPath glass;
    glass.moveTo(rim.centre + QPointF(-topR, 0));
    glass.lineTo(base.centre + QPointF(-bottomR, 0));
    glass.arcTo(base.rect(), 180, 180);
    glass.lineTo(rim.centre + QPointF(topR, 0));
    glass.arcTo(rim.rect(), 0, -180);
    glass.closeSubpath();
    softShadow(c.p, glass, 10, 0.4, {14, 8});
    // A coloured shadow of the drink on the table.
    c.p.fillPath(Ellipse{QPointF(cx + 40, bottomY + 6), 60, 12}.path(), withAlpha(c.main, 0.25));
    const double level = topY + 36;
    QPainterPath liquid = glass.intersected([&] {
        QPainterPath below;
        below.addRect(0, level, pictureWidth, pictureHeight);
        return below;
    }());
    liquidShading(c, liquid, c.main);
    mottle(c.p, liquid, c.main, c.rng, 40, 4, 12, 0.1, 0.2);
    bubbles(c, liquid, 90);
    const Ellipse surface{QPointF(cx, level), topR * 0.96, topR * 0.22};
    c.p.fillPath(surface.path(), shade(c.main, 0.25));
    for (int i = 0; i < 3; ++i)
        iceCube(c, QPointF(cx - 30 + i * 28, level + c.rng.range(-4, 14)), c.rng.range(26, 32));
    // A straw leaning in the glass.
    QPainterPath straw;
    straw.moveTo(cx + 10, bottomY - 30);
    straw.lineTo(cx + 56, topY - 46);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(250, 250, 250), 7, Qt::SolidLine, Qt::FlatCap));
    c.p.drawPath(straw);
    QPen stripes(QColor(210, 40, 50), 7, Qt::CustomDashLine, Qt::FlatCap);
    stripes.setDashPattern({1.2, 1.2});
    c.p.setPen(stripes);
    c.p.drawPath(straw);
    c.p.setPen(Qt::NoPen);
    // The glass wall in front of it all.
    c.p.fillPath(glass, QColor(255, 255, 255, 18));
    c.p.setPen(QPen(QColor(255, 255, 255, 110), 8, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx - topR * 0.7, topY + 20), QPointF(cx - bottomR * 0.7, bottomY - 20));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) { // condensation
        const QPointF at = pointIn(liquid, c.rng);
        const double r = c.rng.range(0.8, 2.6);
        c.p.setBrush(QColor(255, 255, 255, 90));
        c.p.drawEllipse(at, r, r * 1.2);
        c.p.setBrush(QColor(0, 0, 0, 40));
        c.p.drawEllipse(at + QPointF(0.4, 0.8), r * 0.6, r * 0.5);
    }
    glassEdges(c, glass, rim);
    rimWheel(c, rim.at(-0.5, 1.0), 26, c.second);
    // Fruit and mint on the table.
    lemonSlice(c, QPointF(cx + 120, 262), 24, 0.5, c.second);
    leaf(c, QPointF(cx - 140, 258), 36, -20, QColor(50, 140, 60), 0.5);
    leaf(c, QPointF(cx - 120, 268), 30, 20, QColor(60, 150, 60), 0.5);
}

void paintCocktail(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Slate, Surface::Linen}), 170);
    const double cx = c.rng.range(185, 210), rimY = 70, rx = 96;
    const Ellipse rim{QPointF(cx, rimY), rx, rx * 0.2};
    const QPointF point(cx, 170);
    const Ellipse foot{QPointF(cx, 262), 52, 11};
    // Stem and foot.
    QPainterPath stem;
    stem.moveTo(cx - 4, 168);
    stem.lineTo(cx - 3, 255);
    stem.lineTo(cx + 3, 255);
    stem.lineTo(cx + 4, 168);
    stem.closeSubpath();
    softShadow(c.p, foot.path().united(stem), 6, 0.4, {14, 6});
    c.p.fillPath(foot.path(), QColor(255, 255, 255, 60));
    c.p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(foot.rect());
    c.p.setPen(Qt::NoPen);
    c.p.fillPath(stem, QColor(255, 255, 255, 90));
    // The cone of the glass and the drink in it.
    QPainterPath cone;
    cone.moveTo(rim.centre + QPointF(-rx, 0));
    cone.lineTo(point);
    cone.lineTo(rim.centre + QPointF(rx, 0));
    cone.arcTo(rim.rect(), 0, -180);
    cone.closeSubpath();
    const double level = rimY + 12;
    const double f = (point.y() - level) / (point.y() - rimY);
    const Ellipse surface{QPointF(cx, level), rx * f, rx * 0.2 * f};
    QPainterPath drink;
    drink.moveTo(surface.centre + QPointF(-surface.rx, 0));
    drink.lineTo(point + QPointF(0, -4));
    drink.lineTo(surface.centre + QPointF(surface.rx, 0));
    drink.arcTo(surface.rect(), 0, -180);
    drink.closeSubpath();
    liquidShading(c, drink, c.main);
    bubbles(c, drink, 30);
    paintLit(c.p, surface.path(), shade(c.main, 0.15), 0.2);
    gleam(c.p, surface.centre + QPointF(-surface.rx * 0.4, 0), surface.rx * 0.35, surface.ry * 0.4, 0.45);
    c.p.fillPath(cone, QColor(255, 255, 255, 20));
    c.p.setPen(QPen(QColor(255, 255, 255, 120), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(rim.centre + QPointF(-rx * 0.75, 10), point + QPointF(-10, -16));
    c.p.setPen(Qt::NoPen);
    glassEdges(c, cone, rim);
    specks(c.p, QPainterPath(rim.path()).subtracted(rim.scaled(0.93).path()), {QColor(255, 255, 255)}, c.rng,
           120,
           1.2); // sugar on the rim
    if (c.rng.chance(0.5)) {
        // A cherry on a pick.
        c.p.setPen(QPen(QColor(120, 80, 40), 2));
        c.p.drawLine(QPointF(cx + 20, rimY - 40), QPointF(cx - 20, rimY + 40));
        c.p.setPen(Qt::NoPen);
        const QPointF cherry(cx + 18, rimY - 36);
        const QPainterPath body = Ellipse{cherry, 13, 12}.path();
        softShadow(c.p, body, 3, 0.4, {3, 3});
        paintLit(c.p, body, QColor(176, 16, 30), 0.5);
        gleam(c.p, cherry + QPointF(-4, -4), 4, 3, 0.8);
        c.p.setPen(QPen(QColor(80, 110, 40), 1.6));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawArc(QRectF(cherry.x(), cherry.y() - 30, 28, 40), 100 * 16, 70 * 16);
        c.p.setPen(Qt::NoPen);
    } else {
        rimWheel(c, rim.at(-0.35, 1.0), 24, c.second);
    }
    lemonSlice(c, QPointF(cx + 125, 265), 22, 0.45, c.second);
}

void paintJar(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}), 130);
    const double cx = c.rng.range(170, 190), top = 70, bottom = 262, halfWidth = 78, neck = 58;
    // The jar: a rounded body, a shoulder and a short neck under the lid.
    QPainterPath jar;
    jar.moveTo(cx - neck, top + 14);
    jar.lineTo(cx - neck, top + 26);
    jar.cubicTo(cx - halfWidth, top + 34, cx - halfWidth, top + 44, cx - halfWidth, top + 60);
    jar.lineTo(cx - halfWidth, bottom - 18);
    jar.quadTo(cx - halfWidth, bottom, cx - halfWidth + 18, bottom);
    jar.lineTo(cx + halfWidth - 18, bottom);
    jar.quadTo(cx + halfWidth, bottom, cx + halfWidth, bottom - 18);
    jar.lineTo(cx + halfWidth, top + 60);
    jar.cubicTo(cx + halfWidth, top + 44, cx + halfWidth, top + 34, cx + neck, top + 26);
    jar.lineTo(cx + neck, top + 14);
    jar.closeSubpath();
    softShadow(c.p, jar, 10, 0.45, {14, 8});
    c.p.fillPath(Ellipse{QPointF(cx + 46, bottom + 4), 70, 10}.path(), withAlpha(c.main, 0.25));
    // The preserve, with fruit or vegetable pieces pressed against the glass.
    const double level = top + 40;
    QPainterPath below;
    below.addRect(0, level, pictureWidth, pictureHeight);
    const QPainterPath filling = jar.intersected(below);
    liquidShading(c, filling, c.main);
    mottle(c.p, filling, c.main, c.rng, 50, 4, 12, 0.15, 0.35);
    c.p.save();
    c.p.setClipPath(filling);
    for (int i = 0; i < 16; ++i) {
        const QPointF at(cx + c.rng.range(-halfWidth, halfWidth), c.rng.range(level + 10, bottom - 6));
        const QPainterPath piece = blobPath(at, c.rng.range(12, 22), c.rng.range(9, 16), c.rng, 0.3, 8);
        c.p.fillPath(piece, withAlpha(vary(c.second, c.rng, 0.1), 0.75));
        gleam(c.p, at + QPointF(-4, -4), 6, 3, 0.3);
    }
    c.p.restore();
    const Ellipse surface{QPointF(cx, level), halfWidth * 0.93, 8};
    c.p.fillPath(surface.path(), shade(c.main, 0.2));
    // A paper label with a line of handwriting.
    const QRectF label(cx - halfWidth * 0.72, top + 120, halfWidth * 1.44, 58);
    QPainterPath paper;
    paper.addRoundedRect(label, 4, 4);
    c.p.fillPath(paper, QColor(246, 238, 216));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(60, 50, 90, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath writing;
    writing.moveTo(label.left() + 14, label.center().y() + 2);
    for (double x = label.left() + 14; x < label.right() - 16; x += 7)
        writing.quadTo(x + 3.5, label.center().y() + (c.rng.chance(0.5) ? -9 : 7), x + 7,
                       label.center().y() + c.rng.range(-1, 3));
    c.p.drawPath(writing);
    c.p.setPen(Qt::NoPen);
    // The glass over it all.
    c.p.fillPath(jar, QColor(255, 255, 255, 22));
    c.p.setPen(QPen(QColor(255, 255, 255, 120), 9, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx - halfWidth * 0.72, top + 66), QPointF(cx - halfWidth * 0.72, bottom - 24));
    c.p.setPen(QPen(QColor(255, 255, 255, 70), 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx + halfWidth * 0.74, top + 70), QPointF(cx + halfWidth * 0.74, bottom - 30));
    c.p.setPen(QPen(QColor(255, 255, 255, 140), 1.8));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(jar);
    c.p.setPen(Qt::NoPen);
    // The lid: a checked cloth tied with string, or a metal cap.
    const Ellipse lidTop{QPointF(cx, top + 8), neck + 6, 10};
    if (c.rng.chance(0.5)) {
        QPainterPath cloth;
        cloth.moveTo(cx - neck - 22, top + 34);
        cloth.quadTo(cx - neck - 10, top - 10, cx, top - 6);
        cloth.quadTo(cx + neck + 10, top - 10, cx + neck + 22, top + 34);
        for (double x = cx + neck + 22; x > cx - neck - 22; x -= 14)
            cloth.quadTo(x - 7, top + 42, x - 14, top + 34);
        cloth.closeSubpath();
        softShadow(c.p, cloth, 4, 0.4, {2, 4});
        const QColor check = c.rng.chance(0.5) ? QColor(186, 36, 38) : QColor(38, 78, 150);
        c.p.fillPath(cloth, QColor(246, 240, 228));
        c.p.save();
        c.p.setClipPath(cloth);
        for (double x = cx - neck - 24; x < cx + neck + 24; x += 16)
            c.p.fillRect(QRectF(x, top - 12, 8, 60), withAlpha(check, 0.55));
        for (double y = top - 12; y < top + 44; y += 16)
            c.p.fillRect(QRectF(cx - neck - 24, y, 2 * neck + 48, 8), withAlpha(check, 0.55));
        QLinearGradient fold(QPointF(cx - neck, 0), QPointF(cx + neck, 0));
        fold.setColorAt(0, withAlpha(QColor(0, 0, 0), 0.1));
        fold.setColorAt(0.35, withAlpha(QColor(255, 255, 255), 0.15));
        fold.setColorAt(1, withAlpha(QColor(0, 0, 0), 0.3));
        c.p.fillPath(cloth, fold);
        c.p.restore();
        c.p.setPen(QPen(QColor(214, 190, 140), 2.4));
        c.p.drawLine(QPointF(cx - neck - 4, top + 24), QPointF(cx + neck + 4, top + 24));
        c.p.setPen(Qt::NoPen);
    } else {
        QPainterPath cap;
        cap.addRoundedRect(QRectF(cx - neck - 6, top, 2 * neck + 12, 24), 5, 5);
        softShadow(c.p, cap, 4, 0.4, {2, 3});
        const QColor metal = c.rng.chance(0.5) ? QColor(204, 170, 70) : QColor(190, 40, 40);
        QLinearGradient shine(QPointF(cx - neck, 0), QPointF(cx + neck, 0));
        shine.setColorAt(0, shade(metal, -0.3));
        shine.setColorAt(0.3, shade(metal, 0.35));
        shine.setColorAt(1, shade(metal, -0.45));
        c.p.fillPath(cap, shine);
        c.p.setPen(QPen(withAlpha(shade(metal, -0.5), 0.5), 1));
        for (double x = cx - neck; x < cx + neck + 4; x += 5)
            c.p.drawLine(QPointF(x, top + 4), QPointF(x, top + 22));
        c.p.setPen(Qt::NoPen);
        paintLit(c.p, lidTop.moved(0, -8).path(), shade(metal, 0.1), 0.3);
    }
    // A spoonful served in a small dish beside the jar.
    const Ellipse dish{QPointF(cx + 150, 250), 54, 16};
    softShadow(c.p, dish.path(), 4, 0.45, {3, 4});
    c.p.fillPath(dish.moved(0, 5).path(), QColor(200, 196, 190));
    paintLit(c.p, dish.path(), QColor(248, 246, 240), 0.1);
    const QPainterPath served = blobPath(dish.centre, 30, 9, c.rng, 0.3, 8);
    paintLit(c.p, served, c.main, 0.35);
    chunk(c, dish.centre + QPointF(-6, -3), 8, c.second, 0.3);
    gleam(c.p, dish.centre + QPointF(-8, -3), 8, 2, 0.6);
}

} // namespace databuilder::picture
