// A fish seen from its side: cooked on a long plate, or whole and raw on a board.

#include "dishes.h"
#include "food.h"
#include "surfaces.h"
#include "tableware.h"

#include <QLinearGradient>

#include <cmath>

namespace databuilder::picture {

namespace {

struct FishLook
{
    QColor back;
    QColor belly;
    bool cooked;
};

QPainterPath fishBody(double length, double height)
{
    const double l = length / 2, h = height / 2;
    QPainterPath body;
    body.moveTo(l, h * 0.05);
    body.cubicTo(l * 0.9, -h * 0.75, l * 0.3, -h * 1.05, -l * 0.2, -h * 0.85);
    body.cubicTo(-l * 0.55, -h * 0.65, -l * 0.75, -h * 0.22, -l * 0.82, -h * 0.12);
    body.lineTo(-l * 0.82, h * 0.12);
    body.cubicTo(-l * 0.75, h * 0.25, -l * 0.5, h * 0.7, -l * 0.1, h * 0.85);
    body.cubicTo(l * 0.35, h * 0.95, l * 0.85, h * 0.6, l, h * 0.05);
    body.closeSubpath();
    return body;
}

QPainterPath fin(QPointF root, QPointF tip1, QPointF tip2)
{
    QPainterPath path;
    path.moveTo(root);
    path.quadTo((root + tip1) / 2 + QPointF(0, -3), tip1);
    path.quadTo((tip1 + tip2) / 2, tip2);
    path.closeSubpath();
    return path;
}

void paintFinRays(Canvas &c, const QPainterPath &shape, QPointF root, const QColor &colour)
{
    c.p.fillPath(shape, withAlpha(colour, 0.75));
    c.p.save();
    c.p.setClipPath(shape);
    c.p.setPen(QPen(withAlpha(shade(colour, -0.35), 0.6), 0.8));
    const QRectF b = shape.boundingRect();
    for (int i = 0; i <= 12; ++i) {
        const QPointF end(b.left() + b.width() * i / 12.0,
                          std::abs(root.y() - b.top()) > std::abs(root.y() - b.bottom()) ? b.top()
                                                                                         : b.bottom());
        c.p.drawLine(root, end);
    }
    c.p.restore();
}

// Paints the fish centred at the origin of the painter, head to the right.
void paintFishShape(Canvas &c, double length, double height, const FishLook &look)
{
    const double l = length / 2, h = height / 2;
    const QPainterPath body = fishBody(length, height);
    QPainterPath tailShape;
    tailShape.moveTo(-l * 0.78, 0);
    tailShape.cubicTo(-l * 0.95, -h * 0.3, -l * 1.1, -h * 0.8, -l * 1.14, -h * 0.88);
    tailShape.quadTo(-l * 1.02, 0, -l * 1.14, h * 0.88);
    tailShape.cubicTo(-l * 1.1, h * 0.8, -l * 0.95, h * 0.3, -l * 0.78, 0);
    const QPainterPath dorsal = fin({l * 0.15, -h * 0.9}, {-l * 0.05, -h * 1.22}, {-l * 0.45, -h * 0.72});
    const QPainterPath anal = fin({-l * 0.2, h * 0.8}, {-l * 0.35, h * 1.15}, {-l * 0.6, h * 0.45});
    const QPainterPath pelvic = fin({l * 0.25, h * 0.85}, {l * 0.05, h * 1.2}, {l * 0.0, h * 0.85});

    QPainterPath all = body.united(tailShape).united(dorsal).united(anal);
    softShadow(c.p, all, height * 0.12, 0.6, {5, 9});
    const QColor finColour = mix(look.back, look.belly, 0.4);
    paintFinRays(c, tailShape, {-l * 0.78, 0}, finColour);
    paintFinRays(c, dorsal, {l * 0.2, -h * 0.9}, finColour);
    paintFinRays(c, anal, {-l * 0.2, h * 0.8}, finColour);

    QLinearGradient skin(QPointF(0, -h), QPointF(0, h));
    skin.setColorAt(0, shade(look.back, -0.25));
    skin.setColorAt(0.4, look.back);
    skin.setColorAt(0.62, mix(look.back, look.belly, 0.6));
    skin.setColorAt(1, look.belly);
    c.p.fillPath(body, skin);

    c.p.save();
    c.p.setClipPath(body);
    // Scales: rows of small arcs.
    const double scale = height * 0.075;
    for (double y = -h; y < h; y += scale * 0.8) {
        for (double x = -l; x < l * 0.62; x += scale) {
            const double shift = std::fmod((y + h) / (scale * 0.8), 2.0) < 1 ? 0 : scale / 2;
            c.p.setPen(QPen(withAlpha(c.rng.chance(0.5) ? shade(look.back, 0.45) : shade(look.back, -0.4),
                                      look.cooked ? 0.18 : 0.3),
                            0.8));
            c.p.drawArc(QRectF(x + shift, y, scale, scale), -70 * 16, 140 * 16);
        }
    }
    if (look.cooked) {
        mottle(c.p, body, shade(look.back, -0.3), c.rng, 70, 3, 9, 0.3, 0.45);
        c.p.setPen(QPen(QColor(60, 30, 10, 110), 4, Qt::SolidLine, Qt::RoundCap)); // grill marks
        for (double x = -l * 0.6; x < l * 0.5; x += length * 0.12)
            c.p.drawLine(QPointF(x, -h), QPointF(x + h * 0.7, h));
    } else {
        QLinearGradient sheen(QPointF(0, -h * 0.3), QPointF(0, h * 0.3));
        sheen.setColorAt(0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 90));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        c.p.fillRect(QRectF(-l, -h * 0.3, length, h * 0.6), sheen);
        specks(c.p, body, {shade(look.back, -0.5)}, c.rng, 40, 1.6); // spots on the back
    }
    // Lateral line, gill cover, mouth.
    c.p.setPen(QPen(withAlpha(shade(look.back, -0.45), 0.6), 1.1));
    c.p.setBrush(Qt::NoBrush);
    QPainterPath lateral;
    lateral.moveTo(l * 0.55, -h * 0.25);
    lateral.quadTo(0, -h * 0.35, -l * 0.8, 0);
    c.p.drawPath(lateral);
    c.p.setPen(QPen(withAlpha(shade(look.back, -0.5), 0.8), 1.8));
    c.p.drawArc(QRectF(l * 0.3, -h * 0.75, l * 0.3, h * 1.45), -80 * 16, 160 * 16);
    c.p.drawLine(QPointF(l * 0.98, h * 0.08), QPointF(l * 0.84, h * 0.14));
    c.p.restore();

    paintFinRays(c, pelvic, {l * 0.25, h * 0.85}, finColour);
    const QPainterPath pectoral = fin({l * 0.42, h * 0.25}, {l * 0.15, h * 0.6}, {l * 0.12, h * 0.3});
    paintFinRays(c, pectoral, {l * 0.42, h * 0.25}, finColour);

    // The eye.
    const QPointF eye(l * 0.72, -h * 0.22);
    const double r = height * 0.085;
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(look.cooked ? QColor(236, 230, 214) : QColor(226, 200, 120));
    c.p.drawEllipse(eye, r, r);
    c.p.setBrush(QColor(14, 12, 12));
    c.p.drawEllipse(eye, r * 0.6, r * 0.6);
    c.p.setBrush(QColor(255, 255, 255, 220));
    c.p.drawEllipse(eye + QPointF(-r * 0.25, -r * 0.25), r * 0.2, r * 0.2);
    for (int i = 0; i < 5; ++i)
        gleam(c.p, pointIn(body, c.rng), c.rng.range(6, 16), c.rng.range(1.5, 3), look.cooked ? 0.35 : 0.55);
}

} // namespace

void paintFish(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const Ellipse well = platter(c, QPointF(200, 160), 190, 95);
    for (int i = 0; i < 3; ++i)
        lemonSlice(c, well.at(c.rng.range(0.5, 2.6), 0.78), 18, 0.6, c.second);
    c.p.save();
    c.p.translate(well.centre + QPointF(6, -4));
    c.p.rotate(c.rng.range(-6, 6));
    if (c.rng.chance(0.5))
        c.p.scale(-1, 1);
    // Slender like a mackerel or deep like a carp.
    paintFishShape(c, 270, 270 * c.rng.range(0.28, 0.4), {c.main, shade(c.main, 0.3), true});
    c.p.restore();
    for (int i = 0; i < 2; ++i)
        lemonSlice(c, well.centre + QPointF(-40 + i * 52, -10 + c.rng.range(-6, 6)), 17, 0.7, c.second);
    herbSprig(c, well.at(3.9, 0.9), 50, c.rng.range(-40, -10));
    choppedHerbs(c, well.path(), 50);
    pepper(c, well.path(), 60);
}

void paintRawFish(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Slate}));
    const QPainterPath top = board(c, QRectF(18, 50, 364, 225));
    c.p.save();
    c.p.translate(200, 158);
    c.p.rotate(c.rng.range(-8, 4));
    if (c.rng.chance(0.5))
        c.p.scale(-1, 1);
    paintFishShape(c, 275, 275 * c.rng.range(0.26, 0.42), {c.main, c.second, false});
    c.p.restore();
    if (c.rng.chance(0.6)) {
        lemonSlice(c, QPointF(318, 232), 20, 0.6);
        herbSprig(c, QPointF(60, 230), 55, -15);
    }
    // Coarse salt.
    specks(c.p, top, {QColor(250, 250, 250), QColor(230, 230, 236)}, c.rng, 60, 1.6);
}

} // namespace databuilder::picture
