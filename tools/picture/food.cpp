#include "food.h"

#include <cmath>

namespace databuilder::picture {

void chunk(Canvas &c, QPointF at, double size, const QColor &colour, double wobble)
{
    const QPainterPath shape = blobPath(at, size, size * c.rng.range(0.6, 0.9), c.rng, wobble, 7);
    softShadow(c.p, shape, size * 0.3, 0.45, {size * 0.15, size * 0.2});
    paintLit(c.p, shape, vary(colour, c.rng, 0.12), 0.4);
    gleam(c.p, at + QPointF(-size * 0.3, -size * 0.3), size * 0.3, size * 0.2, 0.35);
}

void cube(Canvas &c, QPointF at, double size, const QColor &colour)
{
    const QColor tone = vary(colour, c.rng, 0.1);
    c.p.save();
    c.p.translate(at);
    c.p.rotate(c.rng.range(-40, 40));
    QPainterPath side;
    side.addRoundedRect(QRectF(-size / 2, -size / 2 + size * 0.3, size, size * 0.7), size * 0.2, size * 0.2);
    QPainterPath top;
    top.addRoundedRect(QRectF(-size / 2, -size / 2, size, size * 0.75), size * 0.2, size * 0.2);
    softShadow(c.p, side, size * 0.25, 0.4, {size * 0.12, size * 0.18});
    c.p.fillPath(side, shade(tone, -0.3));
    paintLit(c.p, top, tone, 0.25);
    c.p.restore();
}

void choppedHerbs(Canvas &c, const QPainterPath &area, int count)
{
    specks(c.p, area, {QColor(46, 120, 36), QColor(70, 140, 50), QColor(34, 90, 30)}, c.rng, count, 2.2);
}

void pepper(Canvas &c, const QPainterPath &area, int count, const QColor &colour)
{
    specks(c.p, area, {colour, shade(colour, 0.2)}, c.rng, count, 0.9);
}

void steam(Canvas &c, QPointF base, double width)
{
    c.p.save();
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const double x = base.x() + c.rng.range(-width / 2, width / 2);
        QPainterPath wisp;
        wisp.moveTo(x, base.y());
        wisp.cubicTo(x - 20, base.y() - 30, x + 20, base.y() - 50, x + c.rng.range(-15, 15), base.y() - 90);
        c.p.setPen(QPen(QColor(255, 255, 255, 22), c.rng.range(8, 16), Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(wisp);
    }
    c.p.restore();
}

void leaf(Canvas &c, QPointF at, double length, double angle, const QColor &colour, double width)
{
    QPainterPath shape;
    const double w = length * width;
    shape.moveTo(0, 0);
    shape.cubicTo(length * 0.25, -w * 0.9, length * 0.7, -w * 0.7, length, 0);
    shape.cubicTo(length * 0.7, w * 0.7, length * 0.25, w * 0.9, 0, 0);
    c.p.save();
    c.p.translate(at);
    c.p.rotate(angle);
    softShadow(c.p, shape, length * 0.08, 0.4, {2, 3});
    paintLit(c.p, shape, vary(colour, c.rng, 0.08), 0.3);
    c.p.setPen(QPen(withAlpha(shade(colour, 0.35), 0.7), std::max(0.6, length * 0.02)));
    c.p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.9, 0));
    c.p.setPen(QPen(withAlpha(shade(colour, 0.3), 0.45), 0.5));
    for (int i = 1; i < 5; ++i) {
        const double x = length * 0.18 * i;
        c.p.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, -w * 0.45));
        c.p.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, w * 0.45));
    }
    c.p.restore();
}

void tomatoSlice(Canvas &c, QPointF centre, double r, double tilt, const QColor &colour)
{
    const Ellipse skin{centre, r, r * tilt};
    softShadow(c.p, skin.path(), r * 0.15, 0.4, {3, 4});
    c.p.fillPath(skin.moved(0, r * 0.08).path(), shade(colour, -0.3));
    c.p.fillPath(skin.path(), colour);
    const Ellipse flesh = skin.scaled(0.88);
    c.p.fillPath(flesh.path(), shade(colour, 0.12));
    for (int i = 0; i < 4; ++i) { // seed chambers
        const double a = 1.5708 * i + 0.6;
        const Ellipse chamber{flesh.at(a, 0.5), r * 0.22, r * tilt * 0.18};
        c.p.fillPath(chamber.path(), mix(colour, QColor(240, 160, 60), 0.45));
        specks(c.p, chamber.path(), {QColor(246, 226, 150)}, c.rng, 5, 1.2);
    }
    gleam(c.p, flesh.at(3.8, 0.5), r * 0.35, r * tilt * 0.25, 0.45);
}

} // namespace databuilder::picture
