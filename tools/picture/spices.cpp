// Spices for the encyclopaedia: leaves, seeds, powders, pods, roots, flowers, bark and berries.

#include "dishes.h"
#include "food.h"
#include "surfaces.h"
#include "tableware.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace databuilder::picture {

namespace {

void spiceSurface(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Slate, Surface::Linen}));
}

// A small wooden spoon lying on the table; gives the hollow of its bowl.
Ellipse woodenSpoon(Canvas &c, QPointF bowlCentre, double angle)
{
    const QColor wood = vary(QColor(196, 150, 96), c.rng, 0.1);
    c.p.save();
    c.p.translate(bowlCentre);
    c.p.rotate(angle);
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), 34, 24);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(28, -6, 150, 12), 6, 6);
    shape = shape.united(handle);
    softShadow(c.p, shape, 5, 0.55, {4, 6});
    paintLit(c.p, shape, wood, 0.3);
    c.p.fillPath(Ellipse{QPointF(0, 0), 27, 18}.path(), shade(wood, -0.2));
    c.p.restore();
    return {bowlCentre, 26, 17};
}

// Small things heaped in an area: seeds, berries, the far ones first.
template <typename PaintOne> void heap(Canvas &c, const Ellipse &area, int count, PaintOne paintOne)
{
    QList<QPointF> places;
    for (int i = 0; i < count; ++i)
        places.append(pointIn(area, c.rng));
    std::ranges::sort(places, {}, &QPointF::y);
    for (const QPointF &at : places)
        paintOne(at);
}

void seed(Canvas &c, QPointF at, const QColor &colour, double length)
{
    c.p.save();
    c.p.translate(at);
    c.p.rotate(c.rng.range(0, 180));
    const QPainterPath shape = Ellipse{QPointF(0, 0), length, length * 0.42}.path();
    c.p.fillPath(shape.translated(0.8, 1.2), QColor(20, 10, 0, 90));
    paintLit(c.p, shape, vary(colour, c.rng, 0.12), 0.4);
    c.p.setPen(QPen(withAlpha(shade(colour, -0.4), 0.7), 0.5));
    c.p.drawLine(QPointF(-length * 0.8, 0), QPointF(length * 0.8, 0));
    c.p.setPen(Qt::NoPen);
    c.p.restore();
}

void ball(Canvas &c, QPointF at, double r, const QColor &colour, bool wrinkled)
{
    const QPainterPath shape = Ellipse{at, r, r}.path();
    c.p.fillPath(shape.translated(r * 0.25, r * 0.35), QColor(20, 10, 0, 110));
    paintLit(c.p, shape, vary(colour, c.rng, 0.12), 0.5);
    if (wrinkled)
        specks(c.p, shape, {shade(colour, -0.4), shade(colour, 0.25)}, c.rng, 6, r * 0.22);
    gleam(c.p, at + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.25, 0.7);
}

bool isReddish(const QColor &colour)
{
    return colour.hslHue() >= 0 && (colour.hslHue() < 40 || colour.hslHue() > 330) &&
           colour.hslSaturation() > 120 && colour.lightness() > 80;
}

} // namespace

void paintSpiceLeaves(Canvas &c)
{
    spiceSurface(c);
    const QPointF stem(c.rng.range(90, 130), c.rng.range(220, 250));
    const int count = c.rng.range(12, 18);
    for (int i = 0; i < count; ++i) {
        const double angle = c.rng.range(-75, -5);
        const double length = c.rng.range(45, 80);
        const QPointF base = stem + QPointF(std::cos(angle / 57.3) * i * 6, std::sin(angle / 57.3) * i * 6);
        c.p.setPen(QPen(shade(c.main, -0.3), 2, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(stem, base);
        c.p.setPen(Qt::NoPen);
        leaf(c, base, length, angle, i % 5 == 4 ? c.second : c.main, c.rng.range(0.35, 0.55));
    }
    const Ellipse dried = bowl(c, QPointF(290, 120), 64, 0.6, 30);
    c.p.fillPath(dried.path(), shade(c.second, -0.2));
    specks(c.p, dried.path(), {c.second, shade(c.second, -0.3), shade(c.main, -0.2)}, c.rng, 260, 2.6);
}

void paintSpiceSeeds(Canvas &c)
{
    spiceSurface(c);
    const Ellipse inside = bowl(c, QPointF(175, 130), 112, 0.6, 48);
    c.p.fillPath(inside.path(), shade(c.main, -0.35));
    heap(c, inside.scaled(0.98), 700, [&](QPointF at) { seed(c, at, c.main, c.rng.range(3.2, 4.4)); });
    const Ellipse spoon = woodenSpoon(c, QPointF(250, 245), -18);
    heap(c, spoon, 60, [&](QPointF at) { seed(c, at, c.main, 3.6); });
    for (int i = 0; i < 40; ++i) // spilled
        seed(c, QPointF(c.rng.range(40, 380), c.rng.range(215, 290)), c.second, 3.8);
}

void paintSpicePowder(Canvas &c)
{
    spiceSurface(c);
    // A mound of ground spice: a low cone, lit from the left.
    const Ellipse foot{QPointF(190, 190), 130, 52};
    QPainterPath mound;
    mound.moveTo(foot.centre + QPointF(-foot.rx, 0));
    mound.cubicTo(QPointF(foot.centre.x() - 70, 150), QPointF(foot.centre.x() - 25, 92),
                  QPointF(foot.centre.x(), 90));
    mound.cubicTo(QPointF(foot.centre.x() + 25, 92), QPointF(foot.centre.x() + 70, 150),
                  foot.centre + QPointF(foot.rx, 0));
    mound.arcTo(foot.rect(), 0, -180);
    mound.closeSubpath();
    // Dust around the mound.
    mottle(c.p, foot.scaled(1.35).path(), c.main, c.rng, 120, 2, 7, 0.2, 0.35);
    softShadow(c.p, mound, 10, 0.5, {10, 6});
    QLinearGradient light(QPointF(foot.centre.x() - foot.rx, 0), QPointF(foot.centre.x() + foot.rx, 0));
    light.setColorAt(0, shade(c.main, 0.12));
    light.setColorAt(0.45, shade(c.main, 0.05));
    light.setColorAt(1, shade(c.main, -0.35));
    c.p.fillPath(mound, light);
    specks(c.p, mound, {shade(c.main, -0.25), shade(c.main, 0.25), c.second}, c.rng, 2200, 0.8);
    const Ellipse spoon = woodenSpoon(c, QPointF(310, 250), -25);
    paintLit(c.p, blobPath(spoon.centre, spoon.rx * 0.85, spoon.ry * 0.7, c.rng, 0.15), c.main, 0.3);
    specks(c.p, spoon.path(), {shade(c.main, -0.25), shade(c.main, 0.2)}, c.rng, 200, 0.8);
}

void paintSpicePods(Canvas &c)
{
    spiceSurface(c);
    const bool chili = isReddish(c.main);
    const bool long_ = !chili && c.main.lightness() < 80;
    const int count = chili ? 6 : long_ ? 5 : 26;
    QList<QPointF> places;
    for (int i = 0; i < count; ++i)
        places.append(QPointF(c.rng.range(90, 310), c.rng.range(80, 230)));
    std::ranges::sort(places, {}, &QPointF::y);
    for (const QPointF &at : places) {
        c.p.save();
        c.p.translate(at);
        c.p.rotate(c.rng.range(-40, 40) + (long_ ? -20 : 0));
        if (chili) {
            QPainterPath pod;
            pod.moveTo(-55, -9);
            pod.cubicTo(-10, -14, 30, -8, 58, 10);
            pod.cubicTo(30, 4, -10, 10, -55, 9);
            pod.closeSubpath();
            softShadow(c.p, pod, 6, 0.5, {4, 6});
            paintLit(c.p, pod, vary(c.main, c.rng, 0.1), 0.5);
            gleam(c.p, QPointF(-10, -6), 30, 2.5, 0.7);
            const QPainterPath cap = Ellipse{QPointF(-56, 0), 7, 10}.path();
            paintLit(c.p, cap, c.second, 0.4);
            c.p.setPen(QPen(c.second, 3.5, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(-60, 0), QPointF(-74, -8));
            c.p.setPen(Qt::NoPen);
        } else if (long_) {
            QPainterPath pod;
            pod.addRoundedRect(QRectF(-120, -5, 240, 10), 5, 5);
            softShadow(c.p, pod, 4, 0.55, {4, 6});
            paintLit(c.p, pod, vary(c.main, c.rng, 0.1), 0.4);
            c.p.setPen(QPen(withAlpha(shade(c.main, 0.3), 0.4), 0.8));
            for (int i = 0; i < 6; ++i)
                c.p.drawLine(QPointF(-115, c.rng.range(-3, 3)), QPointF(115, c.rng.range(-3, 3)));
            c.p.setPen(Qt::NoPen);
            gleam(c.p, QPointF(-20, -2), 60, 1.5, 0.4);
        } else {
            const QPainterPath pod = Ellipse{QPointF(0, 0), 11, 7}.path();
            softShadow(c.p, pod, 3, 0.5, {2, 3});
            paintLit(c.p, pod, vary(c.main, c.rng, 0.1), 0.4);
            c.p.setPen(QPen(withAlpha(shade(c.main, -0.3), 0.6), 0.7));
            c.p.drawLine(QPointF(-9, 0), QPointF(9, 0));
            c.p.drawLine(QPointF(-8, -3), QPointF(8, -3));
            c.p.setPen(Qt::NoPen);
        }
        c.p.restore();
    }
}

void paintSpiceRoot(Canvas &c)
{
    spiceSurface(c);
    const QPainterPath area = board(c, QRectF(30, 50, 340, 220));
    // A knobbly root: several lobes grown together, each rounded on its own.
    QList<QPainterPath> lobes;
    QPointF at(110, 150);
    for (int i = 0; i < 6; ++i) {
        lobes.append(blobPath(at, c.rng.range(30, 42), c.rng.range(18, 26), c.rng, 0.25, 8));
        at += QPointF(c.rng.range(20, 30), c.rng.range(-22, 22));
        if (i == 2)
            lobes.append(blobPath(at + QPointF(0, -35), 20, 26, c.rng, 0.25, 8));
    }
    QPainterPath root;
    for (const QPainterPath &lobe : lobes)
        root = root.united(lobe);
    softShadow(c.p, root, 8, 0.6, {5, 8});
    c.p.fillPath(root, shade(c.main, -0.35));
    for (const QPainterPath &lobe : lobes)
        paintLit(c.p, lobe, c.main, 0.5);
    mottle(c.p, root, shade(c.main, -0.3), c.rng, 60, 4, 10, 0.2, 0.4);
    c.p.save();
    c.p.setClipPath(root);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 18; ++i) { // rings of the skin, across the lobes
        const QPointF ring = pointIn(root, c.rng);
        const double length = c.rng.range(10, 22), tilt = c.rng.range(-4, 4);
        QPainterPath line;
        line.moveTo(ring + QPointF(-tilt, -length / 2));
        line.quadTo(ring + QPointF(2.5, 0), ring + QPointF(tilt, length / 2));
        c.p.setPen(QPen(withAlpha(shade(c.main, -0.45), 0.45), 1.0));
        c.p.drawPath(line);
        c.p.setPen(QPen(withAlpha(shade(c.main, 0.3), 0.35), 0.8));
        c.p.drawPath(line.translated(-1.2, 0));
    }
    c.p.restore();
    c.p.setPen(Qt::NoPen);
    // Slices showing the flesh.
    for (int i = 0; i < 3; ++i) {
        const Ellipse slice{QPointF(270 + i * 26, 205 - i * 10), 26, 17};
        softShadow(c.p, slice.path(), 4, 0.5, {2, 4});
        c.p.fillPath(slice.moved(0, 3).path(), shade(c.main, -0.2));
        paintLit(c.p, slice.path(), c.second, 0.15);
        c.p.setPen(QPen(withAlpha(shade(c.second, -0.2), 0.5), 0.7));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawEllipse(slice.scaled(0.6).rect());
        c.p.setPen(Qt::NoPen);
        specks(c.p, slice.path(), {shade(c.second, -0.15)}, c.rng, 30, 1.0);
    }
    specks(c.p, area, {shade(c.second, -0.1)}, c.rng, 30, 1.6);
}

void paintSpiceFlower(Canvas &c)
{
    spiceSurface(c);
    const Ellipse inside = bowl(c, QPointF(180, 140), 110, 0.6, 46);
    c.p.fillPath(inside.path(), shade(c.main, -0.5));
    const bool threads = isReddish(c.main);
    const bool cloves = !threads && c.main.lightness() < 110;
    if (threads) { // stigmas: fine curled threads
        c.p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 260; ++i) {
            const QPointF a = pointIn(inside, c.rng);
            QPainterPath thread;
            thread.moveTo(a);
            thread.quadTo(a + QPointF(c.rng.range(-12, 12), c.rng.range(-12, 12)),
                          a + QPointF(c.rng.range(-22, 22), c.rng.range(-14, 14)));
            c.p.setPen(QPen(vary(c.main, c.rng, 0.2), c.rng.range(1.2, 2.2), Qt::SolidLine, Qt::RoundCap));
            c.p.drawPath(thread);
        }
        c.p.setPen(Qt::NoPen);
    } else if (cloves) {
        heap(c, inside.scaled(0.95), 120, [&](QPointF at) {
            c.p.save();
            c.p.translate(at);
            c.p.rotate(c.rng.range(0, 360));
            c.p.setPen(QPen(vary(c.main, c.rng, 0.1), 3, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(0, 0), QPointF(18, 0));
            c.p.setPen(Qt::NoPen);
            for (int s = 0; s < 4; ++s)
                ball(c, QPointF(-1, 0) + QPointF(std::cos(s * 1.57) * 3, std::sin(s * 1.57) * 3), 2.6,
                     shade(c.main, 0.1), false);
            ball(c, QPointF(-1, 0), 3.2, shade(c.main, -0.15), false);
            c.p.restore();
        });
    } else { // dried flower heads
        heap(c, inside.scaled(0.95), 40, [&](QPointF at) {
            for (int petal = 0; petal < 12; ++petal) {
                const double a = 6.2832 * petal / 12;
                c.p.save();
                c.p.translate(at);
                c.p.rotate(a * 57.3);
                c.p.fillPath(Ellipse{QPointF(8, 0), 6, 2.4}.path(), vary(c.main, c.rng, 0.1));
                c.p.restore();
            }
            ball(c, at, 5, c.second, true);
        });
    }
    for (int i = 0; i < 12; ++i) { // a few fallen on the table
        const QPointF at(c.rng.range(60, 360), c.rng.range(230, 285));
        if (threads) {
            c.p.setPen(QPen(vary(c.main, c.rng, 0.2), 1.6, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(at, at + QPointF(c.rng.range(-14, 14), c.rng.range(-6, 6)));
            c.p.setPen(Qt::NoPen);
        } else {
            ball(c, at, 3.5, c.main, true);
        }
    }
}

void paintSpiceBark(Canvas &c)
{
    spiceSurface(c);
    const int sticks = c.rng.range(4, 6);
    const QPointF centre(195, 150);
    for (int i = 0; i < sticks; ++i) {
        c.p.save();
        c.p.translate(centre + QPointF(c.rng.range(-20, 20), (i - sticks / 2.0) * 20));
        c.p.rotate(c.rng.range(-22, -12) + c.rng.range(-6, 6));
        const double length = c.rng.range(210, 250), r = c.rng.range(9, 12);
        QPainterPath stick;
        stick.addRect(QRectF(-length / 2, -r, length, 2 * r));
        softShadow(c.p, stick, 6, 0.55, {4, 7});
        QLinearGradient across(QPointF(0, -r), QPointF(0, r));
        const QColor bark = vary(c.main, c.rng, 0.08);
        across.setColorAt(0, shade(bark, 0.2));
        across.setColorAt(0.4, bark);
        across.setColorAt(1, shade(bark, -0.45));
        c.p.fillPath(stick, across);
        c.p.setPen(QPen(withAlpha(shade(bark, -0.4), 0.5), 0.8));
        for (int n = 0; n < 12; ++n) {
            const double y = c.rng.range(-r, r);
            c.p.drawLine(QPointF(-length / 2, y), QPointF(length / 2, y + c.rng.range(-1, 1)));
        }
        // The rolled end: a spiral of bark.
        const QPointF end(length / 2, 0);
        c.p.setBrush(shade(c.second, 0.1));
        c.p.setPen(Qt::NoPen);
        c.p.drawEllipse(end, r * 0.45, r);
        QPainterPath scroll;
        for (double t = 0; t < 12; t += 0.25) {
            const QPointF pt = end + QPointF(std::cos(t) * r * 0.4 * t / 12, std::sin(t) * r * 0.95 * t / 12);
            if (t == 0)
                scroll.moveTo(pt);
            else
                scroll.lineTo(pt);
        }
        c.p.setPen(QPen(shade(c.second, -0.45), 1.4));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(scroll);
        c.p.setPen(Qt::NoPen);
        c.p.restore();
    }
    // A string ties the bundle, knotted on top.
    QPainterPath string;
    string.moveTo(centre.x() - 14, centre.y() - 72);
    string.quadTo(centre.x() + 6, centre.y(), centre.x() + 4, centre.y() + 72);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(60, 40, 20, 90), 3.2));
    c.p.drawPath(string.translated(2, 3));
    c.p.setPen(QPen(QColor(214, 196, 160), 2.4));
    c.p.drawPath(string);
    c.p.drawEllipse(QPointF(centre.x() - 12, centre.y() - 76), 6, 4);
    c.p.setPen(Qt::NoPen);
    mottle(c.p, Ellipse{QPointF(320, 250), 50, 18}.path(), c.main, c.rng, 60, 2, 5, 0.2, 0.6);
}

void paintSpiceBerries(Canvas &c)
{
    spiceSurface(c);
    const Ellipse inside = bowl(c, QPointF(185, 128), 110, 0.6, 46);
    c.p.fillPath(inside.path(), shade(c.main, -0.5));
    heap(c, inside.scaled(0.98), 240, [&](QPointF at) {
        ball(c, at, c.rng.range(4.2, 5.6), c.rng.chance(0.2) ? c.second : c.main, true);
    });
    for (int i = 0; i < 30; ++i)
        ball(c, QPointF(c.rng.range(40, 370), c.rng.range(225, 290)), 5,
             c.rng.chance(0.3) ? c.second : c.main, true);
}

} // namespace databuilder::picture
