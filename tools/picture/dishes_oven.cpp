// Dishes straight from the oven: a bake in its dish and a pizza.

#include "dishes.h"
#include "food.h"
#include "surfaces.h"
#include "tableware.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace databuilder::picture {

namespace {

// A rectangle seen at an angle: its far edge shorter than its near one.
QPainterPath receding(const QRectF &r, double narrowing, double radius)
{
    const double inset = r.width() * narrowing;
    QList<QPointF> corners = {r.topLeft() + QPointF(inset, 0), r.topRight() - QPointF(inset, 0),
                              r.bottomRight(), r.bottomLeft()};
    // Round the corners by cutting them and joining the cuts with curves through the corner.
    QPainterPath path;
    for (int i = 0; i < 4; ++i) {
        const QPointF prev = corners[(i + 3) % 4], at = corners[i], next = corners[(i + 1) % 4];
        const auto towards = [&](QPointF to) {
            const QPointF d = to - at;
            const double length = std::hypot(d.x(), d.y());
            return at + d * (std::min(radius, length / 2) / length);
        };
        if (i == 0)
            path.moveTo(towards(prev));
        else
            path.lineTo(towards(prev));
        path.quadTo(at, towards(next));
    }
    path.closeSubpath();
    return path;
}

// A crust baked golden: browned patches and blisters over the top.
void goldenTop(Canvas &c, const QPainterPath &area, const QColor &colour)
{
    paintLit(c.p, area, colour, 0.25);
    mottle(c.p, area, shade(colour, 0.15), c.rng, 80, 5, 14, 0.1, 0.4);
    mottle(c.p, area, mix(colour, QColor(150, 80, 30), 0.6), c.rng, 130, 3, 12, 0.25, 0.6);
    mottle(c.p, area, QColor(110, 55, 20), c.rng, 30, 2, 5, 0.25, 0.5);
    for (int i = 0; i < 14; ++i)
        gleam(c.p, pointIn(area, c.rng), c.rng.range(4, 9), c.rng.range(2, 4), 0.35);
}

} // namespace

void paintCasserole(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    static const QColor glazes[] = {QColor(246, 244, 238), QColor(176, 44, 36), QColor(52, 84, 140),
                                    QColor(236, 226, 204)};
    const QColor glaze = glazes[c.rng.below(4)];
    const QRectF rimBox(c.rng.range(34, 46), c.rng.range(58, 68), 320, 168);
    const double wall = 30;
    const QPainterPath rim = receding(rimBox, 0.06, 26);
    const QPainterPath outside = receding(rimBox.adjusted(6, wall, -6, wall), 0.05, 24).united(rim);
    // The handles at both ends.
    for (const double dir : {-1.0, 1.0}) {
        const QPointF at(dir < 0 ? rimBox.left() + 10 : rimBox.right() - 10, rimBox.center().y() + 12);
        const QPainterPath handle = Ellipse{at + QPointF(dir * 14, 0), 22, 12}.path();
        softShadow(c.p, handle, 5, 0.5, {3, 6});
        paintLit(c.p, handle, shade(glaze, -0.08), 0.35);
    }
    softShadow(c.p, outside, 12, 0.6, {8, 10});
    QLinearGradient sideLight(rimBox.topLeft(), rimBox.topRight());
    sideLight.setColorAt(0, shade(glaze, -0.1));
    sideLight.setColorAt(0.3, shade(glaze, 0.2));
    sideLight.setColorAt(1, shade(glaze, -0.4));
    c.p.fillPath(outside, sideLight);
    paintLit(c.p, rim, shade(glaze, 0.08), 0.12);
    const QRectF innerBox = rimBox.adjusted(14, 10, -14, -10);
    const QPainterPath inside = receding(innerBox, 0.055, 18);
    c.p.fillPath(inside, shade(glaze, -0.35));
    const QPainterPath filling = receding(innerBox.adjusted(2, 6, -2, 0), 0.05, 16);
    // A portion already served from the front left corner: its cut faces show the layers.
    const QRectF cut(innerBox.left() - 4, innerBox.center().y() + 4, innerBox.width() * 0.3,
                     innerBox.height() * 0.6);
    QPainterPath hole;
    hole.addRect(cut);
    const QPainterPath top = filling.subtracted(hole);
    c.p.save();
    c.p.setClipPath(filling);
    // The bottom of the dish, smeared with what stayed behind.
    c.p.fillPath(hole, shade(glaze, -0.3));
    mottle(c.p, hole, shade(c.second, -0.2), c.rng, 30, 4, 10, 0.2, 0.45);
    const double faceTop = cut.top(), faceHeight = 34;
    static constexpr double layers[] = {0.22, 0.28, 0.2, 0.3};
    double y = faceTop;
    for (int i = 0; i < 4; ++i) { // the back face of the gap, running along the dish
        const double next = y + layers[i] * faceHeight;
        const QRectF band(cut.left(), y, cut.width(), next - y + 0.5);
        const QColor colour = i == 0 ? shade(c.main, -0.1) : i % 2 ? c.second : mix(c.main, c.second, 0.3);
        c.p.fillRect(band, colour);
        mottle(c.p, QPainterPath([&] {
                   QPainterPath b;
                   b.addRect(band);
                   return b;
               }()),
               colour, c.rng, 12, 1.5, 4, 0.25, 0.5);
        y = next;
    }
    c.p.fillRect(QRectF(cut.left(), y, cut.width(), 6), withAlpha(QColor(20, 10, 0), 0.35));
    QPainterPath sideFace; // the right-hand face, towards the light
    sideFace.moveTo(cut.right(), faceTop);
    sideFace.lineTo(cut.right() + 12, faceTop + 14);
    sideFace.lineTo(cut.right() + 12, cut.bottom());
    sideFace.lineTo(cut.right(), cut.bottom());
    sideFace.closeSubpath();
    c.p.fillPath(sideFace, shade(c.second, 0.1));
    mottle(c.p, sideFace, c.main, c.rng, 14, 2, 4, 0.2, 0.5);
    c.p.restore();
    goldenTop(c, top, c.main);
    // The bake is darker and bubbling where it meets the dish.
    c.p.save();
    c.p.setClipPath(top);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(withAlpha(QColor(100, 50, 20), 0.55), 10));
    c.p.drawPath(filling);
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    choppedHerbs(c, top, 60);
    pepper(c, top, 60);
    c.p.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawLine(rimBox.topLeft() + QPointF(rimBox.width() * 0.12, 3),
                 rimBox.topLeft() + QPointF(rimBox.width() * 0.5, 3));
    c.p.setPen(Qt::NoPen);
    steam(c, QPointF(rimBox.center().x() + 40, rimBox.top() + 40), 160);
}

void paintPizza(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Slate, Surface::Linen}));
    const QPointF centre(c.rng.range(190, 210), c.rng.range(150, 160));
    const double rx = c.rng.range(168, 178), tilt = c.rng.range(0.58, 0.64);
    // A round wooden board under the pizza, a little wider than it.
    const Ellipse board{centre + QPointF(0, 6), rx * 1.08, rx * 1.08 * tilt};
    const QColor wood = vary(QColor(190, 140, 86), c.rng, 0.08);
    softShadow(c.p, board.moved(0, 8).path(), 10, 0.6, {6, 8});
    c.p.fillPath(board.moved(0, 8).path(), shade(wood, -0.35));
    paintLit(c.p, board.path(), wood, 0.2);
    mottle(c.p, board.path(), shade(wood, -0.15), c.rng, 60, 3, 10, 0.15, 0.3);
    const Ellipse pizza{centre, rx, rx * tilt};
    const QPainterPath edge = blobPath(centre, rx, rx * tilt, c.rng, 0.04, 16);
    const QColor crust = mix(c.main, QColor(196, 120, 50), 0.7);
    softShadow(c.p, edge, 6, 0.5, {3, 5});
    c.p.fillPath(edge.translated(0, 6), shade(crust, -0.4));
    // The puffed rim: lit on its far side, in shadow on its near side, charred in spots.
    QRadialGradient rimLight(centre, rx);
    rimLight.setColorAt(0.8, shade(crust, -0.15));
    rimLight.setColorAt(0.9, shade(crust, 0.2));
    rimLight.setColorAt(1, shade(crust, -0.25));
    QTransform squash;
    squash.translate(centre.x(), centre.y());
    squash.scale(1, tilt);
    squash.translate(-centre.x(), -centre.y());
    rimLight.setCenter(centre);
    c.p.save();
    c.p.setTransform(squash);
    c.p.fillPath(squash.inverted().map(edge), rimLight);
    c.p.restore();
    mottle(c.p, edge, QColor(110, 55, 20), c.rng, 50, 2, 7, 0.25, 0.5);
    mottle(c.p, edge, QColor(40, 24, 14), c.rng, 14, 1.5, 4, 0.2, 0.6);
    // Sauce shows at the edge of the cheese; the cheese is melted in blobs.
    const Ellipse inner = pizza.scaled(0.86);
    c.p.fillPath(inner.path(), QColor(176, 50, 28));
    const QPainterPath cheese = blobPath(inner.centre, inner.rx * 0.95, inner.ry * 0.94, c.rng, 0.05, 22);
    paintLit(c.p, cheese, c.main, 0.2);
    mottle(c.p, cheese, shade(c.main, 0.2), c.rng, 70, 6, 16, 0.1, 0.45);
    mottle(c.p, cheese, QColor(190, 120, 50), c.rng, 50, 2, 7, 0.25, 0.45); // browned spots
    c.p.save();
    c.p.setClipPath(cheese);
    // Toppings: round slices or pieces in the second colour, olives and basil.
    const bool slices = c.rng.chance(0.55);
    for (int i = 0; i < (slices ? 12 : 26); ++i) {
        const QPointF at = pointIn(inner.scaled(0.9), c.rng);
        if (slices) {
            const Ellipse round{at, 17, 17 * tilt};
            softShadow(c.p, round.path(), 3, 0.4, {1, 2});
            paintLit(c.p, round.path(), vary(c.second, c.rng, 0.08), 0.3);
            specks(c.p, round.scaled(0.85).path(), {shade(c.second, 0.4)}, c.rng, 8, 1.6);
            c.p.fillPath(Ellipse{at + QPointF(-2, -3), 6, 2}.path(), withAlpha(QColor(255, 255, 255), 0.3));
        } else {
            chunk(c, at, c.rng.range(6, 10), c.second, 0.3);
        }
    }
    for (int i = 0; i < 7; ++i) { // olive rings
        const QPointF at = pointIn(inner.scaled(0.85), c.rng);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(36, 30, 30), 3.2));
        c.p.drawEllipse(at, 5.5, 4);
        c.p.setPen(Qt::NoPen);
    }
    for (int i = 0; i < 5; ++i)
        leaf(c, pointIn(inner.scaled(0.7), c.rng), c.rng.range(20, 28), c.rng.range(0, 360),
             QColor(40, 120, 40), 0.55);
    c.p.restore();
    // Cut into slices.
    const double offset = c.rng.range(0, 1);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const double a = offset + 6.2832 * i / 6;
        c.p.setPen(QPen(withAlpha(QColor(90, 40, 20), 0.3), 1.6, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(centre, pizza.at(a, 0.9));
    }
    c.p.setPen(Qt::NoPen);
    specks(c.p, cheese, {QColor(60, 110, 40), QColor(150, 40, 20)}, c.rng, 60, 1.2); // oregano, chilli
}

} // namespace databuilder::picture
