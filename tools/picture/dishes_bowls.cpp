// Dishes served in a small bowl or a cup: spreads and dips, beans and lentils, ice cream.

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

// A toasted triangle of flat bread lying on the table.
void pitaWedge(Canvas &c, QPointF at, double size, double angle)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(angle);
    QPainterPath wedge;
    wedge.moveTo(-size * 0.5, -size * 0.42);
    wedge.quadTo(size * 0.62, -size * 0.5, size * 0.55, size * 0.05);
    wedge.quadTo(size * 0.1, size * 0.3, -size * 0.5, size * 0.42);
    wedge.quadTo(-size * 0.62, 0, -size * 0.5, -size * 0.42);
    const QColor crust = vary(QColor(222, 180, 118), c.rng, 0.06);
    softShadow(c.p, wedge, size * 0.08, 0.5, {3, 5});
    c.p.fillPath(wedge.translated(0, size * 0.05), shade(crust, -0.3));
    paintLit(c.p, wedge, crust, 0.25);
    mottle(c.p, wedge, QColor(170, 110, 60), c.rng, 14, size * 0.04, size * 0.1, 0.3, 0.4);
    specks(c.p, wedge, {QColor(250, 240, 220), QColor(90, 60, 30)}, c.rng, 18, 1.2);
    c.p.restore();
}

// A stick of raw vegetable: carrot, cucumber or pepper.
void vegetableStick(Canvas &c, QPointF at, double length, double angle, const QColor &colour)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(angle);
    QPainterPath stick;
    stick.addRoundedRect(QRectF(-length / 2, -length * 0.07, length, length * 0.14), length * 0.05,
                         length * 0.05);
    softShadow(c.p, stick, 4, 0.45, {3, 4});
    paintLit(c.p, stick, vary(colour, c.rng, 0.06), 0.4);
    gleam(c.p, QPointF(-length * 0.1, -length * 0.03), length * 0.3, length * 0.02, 0.5);
    c.p.restore();
}

// A bean: a plump kidney-shaped oval, lit from the top left.
void bean(Canvas &c, QPointF at, double size, const QColor &colour)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(c.rng.range(-50, 50));
    QPainterPath shape;
    shape.moveTo(-size, 0);
    shape.cubicTo(-size, -size * 0.9, size, -size * 0.9, size, 0);
    shape.cubicTo(size, size * 0.75, size * 0.3, size * 0.7, 0, size * 0.55);
    shape.cubicTo(-size * 0.3, size * 0.7, -size, size * 0.75, -size, 0);
    softShadow(c.p, shape, size * 0.25, 0.55, {size * 0.1, size * 0.2});
    paintLit(c.p, shape, vary(colour, c.rng, 0.07), 0.5);
    gleam(c.p, QPointF(-size * 0.25, -size * 0.35), size * 0.4, size * 0.14, 0.4);
    c.p.restore();
}

// A scoop of ice cream: a ball with a ragged lower edge where the scoop cut it.
void scoop(Canvas &c, QPointF at, double r, const QColor &colour)
{
    QList<QPointF> points;
    for (int i = 0; i < 18; ++i) {
        const double a = 6.2832 * i / 18;
        const bool lower = std::sin(a) > 0.2;
        const double radius = r * (lower ? c.rng.range(0.9, 1.06) : c.rng.range(0.97, 1.02));
        points.append(at + QPointF(std::cos(a) * radius, std::sin(a) * radius * 0.9));
    }
    const QPainterPath ball = smoothClosed(points);
    softShadow(c.p, ball, r * 0.15, 0.45, {r * 0.08, r * 0.12});
    paintLit(c.p, ball, colour, 0.45);
    mottle(c.p, ball, shade(colour, -0.12), c.rng, 30, r * 0.05, r * 0.14, 0.1, 0.45);
    // The scoop's furrows: short irregular curves, and small pits in the cream.
    c.p.save();
    c.p.setClipPath(ball);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const QPointF from = at + QPointF(c.rng.range(-r, r * 0.3), c.rng.range(-r * 0.7, r * 0.6));
        QPainterPath furrow;
        furrow.moveTo(from);
        furrow.quadTo(from + QPointF(r * 0.35, c.rng.range(-r * 0.2, r * 0.05)),
                      from + QPointF(r * c.rng.range(0.5, 0.9), c.rng.range(-r * 0.05, r * 0.15)));
        c.p.setPen(QPen(withAlpha(shade(colour, -0.2), 0.35), r * 0.05, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(furrow.translated(0, r * 0.035));
        c.p.setPen(QPen(withAlpha(shade(colour, 0.3), 0.35), r * 0.035, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(furrow);
    }
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF pit = pointIn(ball, c.rng);
        const double size = c.rng.range(1.2, 2.6);
        c.p.setBrush(withAlpha(shade(colour, -0.3), 0.45));
        c.p.drawEllipse(pit, size, size * 0.7);
        c.p.setBrush(withAlpha(shade(colour, 0.4), 0.45));
        c.p.drawEllipse(pit - QPointF(0.6, 0.8), size * 0.7, size * 0.45);
    }
    c.p.restore();
    gleam(c.p, at + QPointF(-r * 0.35, -r * 0.4), r * 0.3, r * 0.18, 0.5);
}

} // namespace

void paintDip(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate, Surface::Gingham}));
    const QPointF centre(c.rng.range(170, 195), c.rng.range(128, 140));
    const double rx = c.rng.range(104, 116);
    const bool bread = c.rng.chance(0.6);
    // What is dipped lies around the bowl: the pieces behind it first.
    const auto side = [&](bool behind) {
        for (int i = 0; i < 5; ++i) {
            const double a = -2.4 + i * 0.75;
            const QPointF at = centre + QPointF(std::cos(a) * rx * 1.35, std::sin(a) * rx * 0.95 + rx * 0.25);
            if ((at.y() < centre.y()) != behind)
                continue;
            if (bread)
                pitaWedge(c, at, c.rng.range(58, 70), c.rng.range(-40, 40));
            else
                vegetableStick(c, at, c.rng.range(80, 100), c.rng.range(-60, 60),
                               i % 2 ? QColor(236, 120, 30) : QColor(120, 170, 70));
        }
    };
    side(true);
    const Ellipse top = bowl(c, centre, rx, c.rng.range(0.58, 0.64), rx * 0.45);
    // The spread fills the bowl, swirled with the back of a spoon.
    paintLit(c.p, top.path(), c.main, 0.25);
    mottle(c.p, top.path(), c.main, c.rng, 90, 2, 6, 0.1, 0.35);
    c.p.save();
    c.p.setClipPath(top.path());
    c.p.setBrush(Qt::NoBrush);
    const double start = c.rng.range(0, 360);
    for (double r = 0.85; r > 0.2; r -= 0.16) {
        const Ellipse groove = top.scaled(r).moved(c.rng.range(-3, 3), c.rng.range(-2, 2));
        const double from = start + c.rng.range(-30, 30), sweep = c.rng.range(220, 320);
        QPainterPath arc;
        arc.arcMoveTo(groove.rect(), from);
        arc.arcTo(groove.rect(), from, sweep);
        c.p.setPen(QPen(withAlpha(shade(c.main, -0.28), 0.7), 3.5, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(arc.translated(0, 1.5));
        c.p.setPen(QPen(withAlpha(shade(c.main, 0.3), 0.7), 1.6, Qt::SolidLine, Qt::RoundCap));
        c.p.drawPath(arc.translated(0, -1.5));
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    // Olive oil pooled in the hollow of the swirl, and the garnish in it.
    const QPainterPath oil = blobPath(top.centre, top.rx * 0.26, top.ry * 0.24, c.rng, 0.35, 9);
    c.p.fillPath(oil, withAlpha(QColor(214, 170, 40), 0.55));
    gleam(c.p, top.centre + QPointF(-top.rx * 0.08, -top.ry * 0.06), top.rx * 0.12, top.ry * 0.05, 0.7);
    specks(c.p, top.scaled(0.55).path(), {c.second, shade(c.second, -0.2)}, c.rng, 70, 1.6);
    for (int i = 0; i < 5; ++i)
        cube(c, pointIn(top.scaled(0.35), c.rng), c.rng.range(5, 7), c.second);
    choppedHerbs(c, top.scaled(0.6).path(), 30);
    if (c.rng.chance(0.5))
        leaf(c, top.at(-1.9, 0.2), 26, c.rng.range(-80, -20), QColor(60, 140, 60), 0.45);
    side(false);
}

void paintBeans(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const QPointF centre(c.rng.range(185, 205), c.rng.range(130, 140));
    const double rx = c.rng.range(126, 138);
    const Ellipse top = clayBowl(c, centre, rx, c.rng.range(0.56, 0.62), rx * 0.5);
    // A thick sauce, and the beans heaped in it, the far ones first.
    const QColor sauce = shade(c.main, -0.2);
    c.p.fillPath(top.path(), sauce);
    mottle(c.p, top.path(), sauce, c.rng, 80, 4, 12, 0.15, 0.45);
    mottle(c.p, top.path(), QColor(230, 120, 30), c.rng, 30, 2, 6, 0.2, 0.35); // paprika in the fat
    QList<QPointF> places;
    for (int i = 0; i < 95; ++i)
        places.append(pointIn(top.scaled(0.95), c.rng));
    std::ranges::sort(places, {}, &QPointF::y);
    const QColor beanColour = shade(c.main, 0.18);
    c.p.save();
    c.p.setClipPath(top.path());
    for (const QPointF &at : places)
        bean(c, at, c.rng.range(9, 11), beanColour);
    for (int i = 0; i < 9; ++i)
        cube(c, pointIn(top.scaled(0.8), c.rng), c.rng.range(7, 10), c.second);
    for (int i = 0; i < 3; ++i) // mint or parsley leaves
        leaf(c, pointIn(top.scaled(0.5), c.rng), c.rng.range(20, 28), c.rng.range(0, 360),
             QColor(60, 130, 50), 0.5);
    choppedHerbs(c, top.scaled(0.85).path(), 70);
    pepper(c, top.path(), 60);
    QLinearGradient rim(top.rect().topLeft(), top.rect().bottomLeft());
    rim.setColorAt(0, QColor(20, 10, 0, 110));
    rim.setColorAt(0.35, QColor(20, 10, 0, 0));
    c.p.fillPath(top.path(), rim);
    c.p.restore();
    if (c.rng.chance(0.6)) { // a dried red pepper beside the bowl
        c.p.save();
        c.p.translate(centre + QPointF(-rx * 1.3, rx * 0.75));
        c.p.rotate(c.rng.range(-25, -5));
        QPainterPath pod;
        pod.moveTo(0, -7);
        pod.cubicTo(40, -10, 80, -4, 96, 6);
        pod.cubicTo(80, 4, 40, 8, 0, 7);
        pod.closeSubpath();
        softShadow(c.p, pod, 4, 0.5, {3, 4});
        paintLit(c.p, pod, QColor(150, 26, 20), 0.5);
        mottle(c.p, pod, QColor(90, 10, 10), c.rng, 10, 2, 5, 0.2, 0.4);
        c.p.fillPath(Ellipse{QPointF(-3, 0), 7, 8}.path(), QColor(70, 90, 40));
        c.p.restore();
    }
    steam(c, top.centre - QPointF(0, 8), top.rx);
}

void paintIcecream(Canvas &c)
{
    paintBackdrop(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}), 120);
    const double cx = c.rng.range(180, 205), rimY = 162, rx = 90;
    const Ellipse rim{QPointF(cx, rimY), rx, rx * 0.26};
    // A coupe on a short stem.
    QPainterPath cup;
    cup.moveTo(rim.centre + QPointF(-rx, 0));
    cup.cubicTo(QPointF(cx - rx, rimY + 56), QPointF(cx - 24, rimY + 68), QPointF(cx - 8, rimY + 70));
    cup.lineTo(QPointF(cx + 8, rimY + 70));
    cup.cubicTo(QPointF(cx + 24, rimY + 68), QPointF(cx + rx, rimY + 56), rim.centre + QPointF(rx, 0));
    cup.arcTo(rim.rect(), 0, -180);
    cup.closeSubpath();
    const Ellipse foot{QPointF(cx, 272), 50, 11};
    QPainterPath stem;
    stem.addRect(QRectF(cx - 6, rimY + 68, 12, foot.centre.y() - rimY - 70));
    softShadow(c.p, cup.united(stem).united(foot.path()), 8, 0.4, {14, 8});
    c.p.fillPath(foot.path(), QColor(255, 255, 255, 70));
    c.p.fillPath(stem, QColor(255, 255, 255, 100));
    c.p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(foot.rect());
    c.p.setPen(Qt::NoPen);
    // Melted ice cream in the bottom of the cup, seen through the glass.
    c.p.save();
    c.p.setClipPath(cup);
    c.p.fillRect(QRectF(0, rimY + 16, pictureWidth, 80), shade(c.main, -0.05));
    c.p.fillPath(cup, QColor(255, 255, 255, 40));
    c.p.restore();
    // The scoops: two at the back, one in front, with a wafer between them.
    const QColor colours[] = {c.second, c.main, mix(c.main, c.second, 0.35)};
    scoop(c, QPointF(cx - 42, rimY - 34), 50, colours[0]);
    scoop(c, QPointF(cx + 44, rimY - 30), 48, colours[1]);
    c.p.save();
    c.p.translate(cx + 8, rimY - 70);
    c.p.rotate(c.rng.range(15, 30));
    QPainterPath wafer;
    wafer.addRoundedRect(QRectF(-9, -60, 18, 100), 8, 8);
    softShadow(c.p, wafer, 4, 0.4, {3, 4});
    paintLit(c.p, wafer, QColor(214, 166, 96), 0.45);
    c.p.setPen(QPen(QColor(160, 110, 50, 170), 1.4));
    for (double y = -56; y < 38; y += 7)
        c.p.drawLine(QPointF(-9, y), QPointF(9, y + 5));
    c.p.setPen(Qt::NoPen);
    c.p.restore();
    scoop(c, QPointF(cx, rimY - 6), 54, colours[2]);
    // A leaf of mint, and chopped nuts or grated chocolate over the scoops.
    leaf(c, QPointF(cx + 20, rimY - 62), 30, -60, QColor(50, 140, 60), 0.5);
    leaf(c, QPointF(cx + 20, rimY - 62), 24, -130, QColor(60, 150, 60), 0.5);
    specks(c.p, Ellipse{QPointF(cx, rimY - 30), 80, 40}.path(),
           {shade(c.second, -0.4), QColor(250, 240, 220)}, c.rng, 40, 1.5);
    // The glass in front: its reflections and edges.
    c.p.setPen(QPen(QColor(255, 255, 255, 130), 5, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(cx - rx * 0.8, rimY + 14), QPointF(cx - rx * 0.45, rimY + 44));
    c.p.setPen(QPen(QColor(255, 255, 255, 120), 1.6));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(cup);
    c.p.setPen(Qt::NoPen);
}

} // namespace databuilder::picture
