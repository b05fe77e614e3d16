#include "tableware.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace databuilder::picture {

namespace {

QColor ceramic(Canvas &c)
{
    static const QColor glazes[] = {QColor(248, 247, 242), QColor(244, 238, 224), QColor(250, 250, 250),
                                    QColor(228, 236, 240), QColor(246, 244, 236)};
    return glazes[c.rng.below(5)];
}

// The side of a round vessel below its rim: from the rim's left end down to a bottom curve.
QPainterPath vesselSide(const Ellipse &rim, double depth, double bottomScale)
{
    const Ellipse bottom{rim.centre + QPointF(0, depth), rim.rx * bottomScale, rim.ry * bottomScale};
    QPainterPath side;
    side.moveTo(rim.centre + QPointF(-rim.rx, 0));
    side.cubicTo(rim.centre + QPointF(-rim.rx, depth * 0.55), bottom.centre + QPointF(-bottom.rx, 0),
                 bottom.centre + QPointF(-bottom.rx * 0.7, bottom.ry * 0.7));
    side.arcTo(bottom.rect(), 225, 90);
    side.cubicTo(bottom.centre + QPointF(bottom.rx, 0), rim.centre + QPointF(rim.rx, depth * 0.55),
                 rim.centre + QPointF(rim.rx, 0));
    side.arcTo(rim.rect(), 0, -180);
    side.closeSubpath();
    return side;
}

void shadeSide(QPainter &p, const QPainterPath &side, const QColor &glaze)
{
    const QRectF b = side.boundingRect();
    QLinearGradient g(b.topLeft(), b.topRight());
    g.setColorAt(0, shade(glaze, -0.12));
    g.setColorAt(0.28, shade(glaze, 0.25));
    g.setColorAt(0.7, shade(glaze, -0.2));
    g.setColorAt(1, shade(glaze, -0.42));
    p.fillPath(side, g);
}

} // namespace

Ellipse plate(Canvas &c, QPointF centre, double rx, double tilt)
{
    const Ellipse top{centre, rx, rx * tilt};
    const QColor glaze = ceramic(c);
    softShadow(c.p, top.moved(0, 5).path(), rx * 0.08, 0.55, {rx * 0.05, rx * 0.08});
    c.p.fillPath(top.moved(0, rx * 0.04).path(), shade(glaze, -0.3)); // the plate's edge
    paintLit(c.p, top.path(), glaze, 0.12);
    const Ellipse well = top.scaled(0.74).moved(0, rx * 0.012);
    QRadialGradient wellShade(well.centre + QPointF(rx * 0.1, rx * 0.1), well.rx);
    wellShade.setColorAt(0, shade(glaze, 0.02));
    wellShade.setColorAt(0.85, shade(glaze, -0.06));
    wellShade.setColorAt(1, shade(glaze, -0.16));
    c.p.fillPath(well.path(), wellShade);
    if (c.rng.chance(0.4)) { // a coloured band on the rim
        const QColor band = c.rng.chance(0.5) ? QColor(40, 70, 140) : QColor(176, 140, 60);
        c.p.setPen(QPen(withAlpha(band, 0.75), rx * 0.012));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawEllipse(top.scaled(0.92).rect());
        c.p.drawEllipse(top.scaled(0.78).rect());
    }
    c.p.setPen(QPen(QColor(255, 255, 255, 180), rx * 0.02, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(top.scaled(0.97).rect(), 100 * 16, 80 * 16);
    c.p.setPen(Qt::NoPen);
    return well.scaled(0.95);
}

Ellipse platter(Canvas &c, QPointF centre, double rx, double ry)
{
    const Ellipse top{centre, rx, ry};
    const QColor glaze = ceramic(c);
    softShadow(c.p, top.moved(0, 5).path(), ry * 0.14, 0.55, {rx * 0.03, ry * 0.12});
    c.p.fillPath(top.moved(0, ry * 0.07).path(), shade(glaze, -0.3));
    paintLit(c.p, top.path(), glaze, 0.12);
    const Ellipse well{centre + QPointF(0, ry * 0.02), rx - ry * 0.24, ry * 0.76};
    QRadialGradient wellShade(well.centre, well.rx);
    wellShade.setColorAt(0, shade(glaze, 0.02));
    wellShade.setColorAt(1, shade(glaze, -0.14));
    c.p.fillPath(well.path(), wellShade);
    c.p.setPen(QPen(QColor(255, 255, 255, 170), ry * 0.04, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(top.scaled(0.97).rect(), 95 * 16, 70 * 16);
    c.p.setPen(Qt::NoPen);
    return well;
}

Ellipse bowl(Canvas &c, QPointF centre, double rx, double tilt, double depth)
{
    const Ellipse rim{centre, rx, rx * tilt};
    static const QColor glazes[] = {QColor(246, 244, 236), QColor(120, 72, 40), QColor(226, 232, 236),
                                    QColor(236, 222, 196)};
    const int glazeIndex = c.rng.below(4);
    const QColor glaze = glazes[glazeIndex];
    const QPainterPath side = vesselSide(rim, depth, 0.62);
    softShadow(c.p, side, rx * 0.1, 0.6, {rx * 0.06, rx * 0.07});
    shadeSide(c.p, side, glaze);
    if (glazeIndex == 1) { // a brown glaze with runs of yellow and green, as on village pottery
        c.p.save();
        c.p.setClipPath(side);
        for (int i = 0; i < 14; ++i) {
            const double a = 3.1416 * (i + 0.5) / 14;
            const QPointF from = rim.at(a, 1.0);
            const QColor run = i % 2 ? QColor(214, 170, 60) : QColor(70, 110, 60);
            QLinearGradient g(from, from + QPointF(0, depth));
            g.setColorAt(0, withAlpha(run, 0.8));
            g.setColorAt(1, withAlpha(run, 0.0));
            c.p.setPen(QPen(QBrush(g), rx * 0.05, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(from, from + QPointF(0, depth * c.rng.range(0.4, 0.9)));
        }
        c.p.restore();
        c.p.setPen(Qt::NoPen);
    }
    paintLit(c.p, rim.path(), shade(glaze, 0.1), 0.1);
    const Ellipse inner = rim.scaled(0.93);
    QLinearGradient innerShade(inner.rect().topLeft(), inner.rect().bottomLeft());
    innerShade.setColorAt(0, shade(glaze, -0.3));
    innerShade.setColorAt(1, shade(glaze, 0.1));
    c.p.fillPath(inner.path(), innerShade);
    c.p.setPen(QPen(QColor(255, 255, 255, 150), rx * 0.02, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(rim.scaled(0.965).rect(), 200 * 16, 110 * 16);
    c.p.setPen(Qt::NoPen);
    return {inner.centre + QPointF(0, inner.ry * 0.1), inner.rx * 0.95, inner.ry * 0.88};
}

Ellipse clayBowl(Canvas &c, QPointF centre, double rx, double tilt, double depth)
{
    const Ellipse rim{centre, rx, rx * tilt};
    const QColor clay = vary(QColor(176, 92, 50), c.rng, 0.1);
    const QPainterPath side = vesselSide(rim, depth, 0.6);
    softShadow(c.p, side, rx * 0.1, 0.6, {rx * 0.06, rx * 0.07});
    shadeSide(c.p, side, clay);
    mottle(c.p, side, clay, c.rng, 180, 1.5, 5, 0.18, 0.25);
    // A band of white slip below the rim, as village bowls have.
    c.p.save();
    c.p.setClipPath(side);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(withAlpha(QColor(236, 222, 190), 0.65), rx * 0.035));
    c.p.drawArc(rim.moved(0, depth * 0.3).rect(), 180 * 16, 180 * 16);
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    const QColor glaze = shade(clay, -0.15);
    paintLit(c.p, rim.path(), shade(clay, 0.1), 0.2);
    const Ellipse inner = rim.scaled(0.92);
    QLinearGradient innerShade(inner.rect().topLeft(), inner.rect().bottomLeft());
    innerShade.setColorAt(0, shade(glaze, -0.35));
    innerShade.setColorAt(1, shade(glaze, 0.1));
    c.p.fillPath(inner.path(), innerShade);
    c.p.setPen(QPen(withAlpha(shade(clay, 0.45), 0.6), rx * 0.02, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(rim.scaled(0.96).rect(), 200 * 16, 110 * 16);
    c.p.setPen(Qt::NoPen);
    return {inner.centre + QPointF(0, inner.ry * 0.12), inner.rx * 0.95, inner.ry * 0.86};
}

Ellipse clayPot(Canvas &c, QPointF centre, double rx, double tilt, double depth)
{
    const Ellipse rim{centre, rx, rx * tilt};
    const QColor clay = vary(QColor(170, 84, 46), c.rng, 0.1);
    // The lid leans behind the pot.
    const Ellipse lid{centre + QPointF(rx * 0.55, -rx * tilt * 1.25), rx * 0.75, rx * 0.75 * 0.9};
    softShadow(c.p, lid.path(), rx * 0.08, 0.5);
    paintLit(c.p, lid.path(), shade(clay, -0.05), 0.3);
    mottle(c.p, lid.path(), clay, c.rng, 60, 2, 6, 0.2, 0.3);
    paintLit(c.p, Ellipse{lid.centre, rx * 0.12, rx * 0.1}.path(), shade(clay, -0.1), 0.4);

    const QPainterPath side = vesselSide(rim, depth, 0.75);
    softShadow(c.p, side, rx * 0.1, 0.6, {rx * 0.06, rx * 0.07});
    for (const double dir : {-1.0, 1.0}) { // the ears
        const Ellipse ear{centre + QPointF(dir * rx * 1.02, depth * 0.25), rx * 0.13, rx * 0.08};
        paintLit(c.p, ear.path(), shade(clay, -0.1), 0.3);
    }
    shadeSide(c.p, side, clay);
    mottle(c.p, side, clay, c.rng, 220, 1.5, 5, 0.18, 0.25);
    paintLit(c.p, rim.path(), shade(clay, 0.05), 0.2);
    const Ellipse inner = rim.scaled(0.9);
    c.p.fillPath(inner.path(), shade(clay, -0.45));
    c.p.setPen(QPen(withAlpha(shade(clay, 0.4), 0.6), rx * 0.02, Qt::SolidLine, Qt::RoundCap));
    c.p.drawArc(rim.scaled(0.95).rect(), 200 * 16, 110 * 16);
    c.p.setPen(Qt::NoPen);
    return {inner.centre + QPointF(0, inner.ry * 0.12), inner.rx * 0.95, inner.ry * 0.86};
}

Ellipse pan(Canvas &c, QPointF centre, double rx, double tilt)
{
    const Ellipse rim{centre, rx, rx * tilt};
    const QColor iron(38, 36, 36);
    // The handle reaches out of the picture to the right.
    QPainterPath handle;
    const QPointF root = rim.at(-0.15, 0.98);
    handle.moveTo(root + QPointF(0, -rx * 0.06));
    handle.lineTo(root + QPointF(rx * 1.2, -rx * 0.2));
    handle.lineTo(root + QPointF(rx * 1.2, -rx * 0.07));
    handle.lineTo(root + QPointF(0, rx * 0.06));
    handle.closeSubpath();
    softShadow(c.p, handle, rx * 0.06, 0.5);
    paintLit(c.p, handle, QColor(60, 44, 30), 0.4);
    const QPainterPath side = vesselSide(rim, rx * 0.12, 0.95);
    softShadow(c.p, side, rx * 0.08, 0.6, {rx * 0.05, rx * 0.07});
    shadeSide(c.p, side, iron);
    c.p.fillPath(rim.path(), QColor(56, 54, 52));
    const Ellipse inner = rim.scaled(0.92);
    QRadialGradient sheen(inner.centre + QPointF(-inner.rx * 0.3, -inner.ry * 0.4), inner.rx);
    sheen.setColorAt(0, QColor(82, 80, 78));
    sheen.setColorAt(1, QColor(24, 22, 22));
    c.p.fillPath(inner.path(), sheen);
    return inner.scaled(0.96);
}

Ellipse bakingTray(Canvas &c, QPointF centre, double rx, double tilt)
{
    const Ellipse rim{centre, rx, rx * tilt};
    const QColor metal = c.rng.chance(0.5) ? QColor(150, 150, 152) : QColor(120, 86, 60);
    const QPainterPath side = vesselSide(rim, rx * 0.1, 0.97);
    softShadow(c.p, side, rx * 0.07, 0.6, {rx * 0.05, rx * 0.07});
    shadeSide(c.p, side, metal);
    paintLit(c.p, rim.path(), shade(metal, 0.15), 0.25);
    const Ellipse inner = rim.scaled(0.95);
    c.p.fillPath(inner.path(), shade(metal, -0.35));
    return inner.moved(0, rx * 0.02).scaled(0.985);
}

QPainterPath board(Canvas &c, const QRectF &area)
{
    const QColor wood = vary(QColor(196, 150, 96), c.rng, 0.1);
    const double inset = area.width() * 0.05, thickness = area.height() * 0.05;
    QPainterPath top;
    top.moveTo(area.left() + inset, area.top());
    top.lineTo(area.right() - inset, area.top());
    top.lineTo(area.right(), area.bottom() - thickness);
    top.lineTo(area.left(), area.bottom() - thickness);
    top.closeSubpath();
    QPainterPath rounded;
    rounded.addRoundedRect(area.adjusted(0, 0, 0, -thickness), 14, 14);
    top = top.intersected(rounded);
    softShadow(c.p, top.translated(0, thickness), area.height() * 0.05, 0.6, {8, 10});
    c.p.fillPath(top.translated(0, thickness), shade(wood, -0.35));
    paintLit(c.p, top, wood, 0.15);
    c.p.save();
    c.p.setClipPath(top);
    for (int i = 0; i < 90; ++i) {
        const double y = c.rng.range(area.top(), area.bottom());
        c.p.setPen(QPen(withAlpha(shade(wood, c.rng.chance(0.7) ? -0.3 : 0.2), c.rng.range(0.1, 0.3)),
                        c.rng.range(0.5, 1.6)));
        QPainterPath line;
        line.moveTo(area.left(), y);
        line.cubicTo(area.left() + area.width() * 0.3, y + c.rng.range(-5, 5),
                     area.left() + area.width() * 0.7, y + c.rng.range(-5, 5), area.right(),
                     y + c.rng.range(-3, 3));
        c.p.drawPath(line);
    }
    for (int i = 0; i < 12; ++i) { // knife marks
        const QPointF a = pointIn(top, c.rng);
        c.p.setPen(QPen(withAlpha(shade(wood, -0.3), 0.25), 0.6));
        c.p.drawLine(a, a + QPointF(c.rng.range(-30, 30), c.rng.range(-8, 8)));
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    return top;
}

void herbSprig(Canvas &c, QPointF at, double size, double angle)
{
    const QColor leaf = vary(QColor(58, 128, 44), c.rng, 0.15);
    c.p.save();
    c.p.translate(at);
    c.p.rotate(angle);
    c.p.setPen(QPen(shade(leaf, -0.2), size * 0.05, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(0, 0), QPointF(size, 0));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double t = size * (0.25 + 0.18 * i);
        for (const double side : {-1.0, 1.0}) {
            if (i == 4 && side > 0)
                continue;
            QPainterPath shape;
            const double len = size * c.rng.range(0.28, 0.38), wide = len * 0.45;
            shape.moveTo(0, 0);
            shape.cubicTo(len * 0.3, -wide, len * 0.8, -wide * 0.8, len, 0);
            shape.cubicTo(len * 0.8, wide * 0.8, len * 0.3, wide, 0, 0);
            c.p.save();
            c.p.translate(t, 0);
            c.p.rotate(side * c.rng.range(35, 60));
            softShadow(c.p, shape, 3, 0.35, {2, 3});
            paintLit(c.p, shape, vary(leaf, c.rng, 0.1), 0.3);
            c.p.setPen(QPen(withAlpha(shade(leaf, 0.35), 0.6), 0.6));
            c.p.drawLine(QPointF(0, 0), QPointF(len * 0.85, 0));
            c.p.setPen(Qt::NoPen);
            c.p.restore();
        }
    }
    c.p.restore();
}

void lemonSlice(Canvas &c, QPointF centre, double r, double tilt, const QColor &colour)
{
    const Ellipse peel{centre, r, r * tilt};
    softShadow(c.p, peel.path(), r * 0.15, 0.4, {3, 4});
    c.p.fillPath(peel.moved(0, r * 0.08).path(), shade(colour, -0.2));
    c.p.fillPath(peel.path(), colour);
    const Ellipse pith = peel.scaled(0.9);
    c.p.fillPath(pith.path(), QColor(250, 246, 224));
    const Ellipse flesh = peel.scaled(0.82);
    c.p.save();
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double a0 = 6.2832 * i / 9 + 0.06, a1 = 6.2832 * (i + 1) / 9 - 0.06;
        QPainterPath segment;
        segment.moveTo(flesh.at((a0 + a1) / 2, 0.12));
        segment.lineTo(flesh.at(a0, 1));
        segment.quadTo(flesh.at((a0 + a1) / 2, 1.08), flesh.at(a1, 1));
        segment.closeSubpath();
        c.p.setBrush(vary(mix(colour, QColor(255, 246, 170), 0.35), c.rng, 0.06));
        c.p.drawPath(segment);
    }
    c.p.restore();
    gleam(c.p, flesh.at(3.6, 0.5), r * 0.3, r * tilt * 0.25, 0.5);
}

} // namespace databuilder::picture
