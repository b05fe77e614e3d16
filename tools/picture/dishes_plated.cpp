// Dishes served on a plate or in a pan: salad, pasta, rice, eggs, meatballs and sandwiches.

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

void cucumberSlice(Canvas &c, QPointF at, double r, const QColor &colour)
{
    // The skin ellipse is squashed to between 0.55 and 0.8 of its width, so slices look tilted by
    // different amounts; with r = 12 the flesh below reaches 10.32 across and the seed core 5.16,
    // leaving a dark band of skin about 1.7 wide.
    const Ellipse skin{at, r, r * c.rng.range(0.55, 0.8)};
    softShadow(c.p, skin.path(), r * 0.2, 0.35, {2, 3});
    c.p.fillPath(skin.path(), shade(colour, -0.45));
    const Ellipse flesh = skin.scaled(0.86);
    c.p.fillPath(flesh.path(), mix(colour, QColor(226, 240, 190), 0.6));
    c.p.fillPath(flesh.scaled(0.5).path(), mix(colour, QColor(210, 226, 170), 0.4));
    specks(c.p, flesh.scaled(0.5).path(), {QColor(240, 246, 220)}, c.rng, 6, 1.3);
    gleam(c.p, flesh.at(3.8, 0.4), r * 0.35, r * 0.18, 0.5);
}

void tomatoWedge(Canvas &c, QPointF at, double r, const QColor &colour)
{
    // Everything below is drawn in a frame moved to `at` and turned by up to 50 degrees either
    // way; the matching restore at the end is needed so the caller's painter transform is left as
    // it was.
    c.p.save();
    c.p.translate(at);
    c.p.rotate(c.rng.range(-50, 50));
    // The wedge is a high cubic arch from (-r, 0.1r) to (r, 0.1r) closed by a shallow curve
    // sagging to 0.35r, and the inner flesh repeats that shape at about 0.78 of the width so a rim
    // of skin stays visible.
    QPainterPath wedge;
    wedge.moveTo(-r, r * 0.1);
    wedge.cubicTo(-r * 0.9, -r * 0.9, r * 0.9, -r * 0.9, r, r * 0.1);
    wedge.quadTo(0, r * 0.35, -r, r * 0.1);
    softShadow(c.p, wedge, r * 0.2, 0.45, {2, 3});
    paintLit(c.p, wedge, vary(colour, c.rng, 0.08), 0.35);
    QPainterPath inner;
    inner.moveTo(-r * 0.78, r * 0.05);
    inner.cubicTo(-r * 0.6, -r * 0.55, r * 0.6, -r * 0.55, r * 0.78, r * 0.05);
    inner.quadTo(0, r * 0.25, -r * 0.78, r * 0.05);
    c.p.fillPath(inner, mix(colour, QColor(246, 150, 90), 0.35));
    const QPainterPath seeds = Ellipse{QPointF(0, -r * 0.1), r * 0.45, r * 0.18}.path();
    c.p.fillPath(seeds, withAlpha(mix(colour, QColor(250, 210, 120), 0.5), 0.8));
    specks(c.p, seeds, {QColor(250, 230, 160)}, c.rng, 6, 1.4);
    gleam(c.p, QPointF(-r * 0.3, -r * 0.45), r * 0.35, r * 0.12, 0.6);
    c.p.restore();
}

// Draws one strand as three strokes along the same path: a darker shadow 2.2 wider and shifted
// (1.5, 2), the body, then a thin highlight shifted up and left; with width 3.8 the shadow is 6
// wide and the highlight 1.14 wide, moved by (-0.76, -0.95).
void noodle(Canvas &c, const QPainterPath &path, const QColor &colour, double width)
{
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(withAlpha(QColor(60, 40, 10), 0.35), width + 2.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(path.translated(1.5, 2));
    c.p.setPen(QPen(vary(colour, c.rng, 0.05), width, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(path);
    c.p.setPen(QPen(withAlpha(shade(colour, 0.45), 0.8), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(path.translated(-width * 0.2, -width * 0.25));
    // The pen is switched off before returning so any later shape drawn by the caller is not
    // outlined with the highlight pen.
    c.p.setPen(Qt::NoPen);
}

} // namespace

void paintSalad(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Gingham, Surface::Linen}));
    const bool inBowl = c.rng.chance(0.6);
    const Ellipse area =
        inBowl ? bowl(c, QPointF(200, 135), 150, 0.58, 55) : plate(c, QPointF(200, 155), 185, 0.62);
    c.p.save();
    // The clip is 3% larger than the bowl or plate interior, so lettuce and vegetables may
    // slightly overlap its edge but never spill onto the table.
    c.p.setClipPath(area.scaled(1.03).path());
    c.p.fillPath(area.path(), QColor(70, 110, 40));
    for (int i = 0; i < 34; ++i) { // lettuce underneath
        const QColor green = mix(QColor(90, 150, 50), QColor(190, 220, 110), c.rng.unit());
        leaf(c, pointIn(area, c.rng), c.rng.range(50, 80), c.rng.range(0, 360), green, 0.6);
    }
    QList<QPointF> places;
    for (int i = 0; i < 70; ++i)
        places.append(pointIn(area.scaled(0.9), c.rng));
    // Sorting the places by y paints items higher in the picture first, so nearer items overlap
    // the ones behind them.
    std::ranges::sort(places, {}, &QPointF::y);
    for (const QPointF &at : places) {
        // Per the tests below: 0 or 1 gives a tomato wedge, 2 a cube in the main colour, 3 or 4 a
        // cucumber slice, 5 a yellow or green cube, and any other value an onion ring.
        const int what = c.rng.below(7);
        if (what <= 1)
            tomatoWedge(c, at, c.rng.range(15, 20), c.main);
        else if (what == 2)
            cube(c, at, c.rng.range(11, 14), c.main);
        else if (what <= 4)
            cucumberSlice(c, at, c.rng.range(11, 15), c.second);
        else if (what == 5)
            cube(c, at, c.rng.range(9, 12), c.rng.chance(0.5) ? QColor(236, 206, 70) : QColor(80, 150, 50));
        else { // an onion ring
            c.p.setBrush(Qt::NoBrush);
            c.p.setPen(QPen(QColor(236, 214, 236, 230), 2.4));
            c.p.drawEllipse(at, c.rng.range(9, 14), c.rng.range(5, 8));
            c.p.setPen(Qt::NoPen);
        }
    }
    // The clip ends here, so the cheese, herbs and olives below may reach past the edge of the
    // bowl or plate.
    c.p.restore();
    if (c.rng.chance(0.6)) { // grated white cheese on top
        const QPainterPath heap =
            blobPath(area.centre - QPointF(0, area.ry * 0.1), area.rx * 0.4, area.ry * 0.38, c.rng, 0.3);
        softShadow(c.p, heap, 6, 0.35, {2, 4});
        // Each crumb is filled twice, first as a grey copy shifted (0.6, 1) as its shadow and then
        // in white on top.
        for (int i = 0; i < 260; ++i) {
            const QPointF at = pointIn(heap, c.rng);
            const QPainterPath crumb = blobPath(at, c.rng.range(2.5, 5), c.rng.range(2, 3.5), c.rng, 0.4, 6);
            c.p.fillPath(crumb.translated(0.6, 1), QColor(150, 150, 140, 120));
            c.p.fillPath(crumb, vary(QColor(250, 250, 244), c.rng, 0.03));
        }
    }
    choppedHerbs(c, area.path(), 60);
    if (c.rng.chance(0.5)) {
        for (int i = 0; i < 5; ++i) { // olives
            const QPointF at = pointIn(area.scaled(0.7), c.rng);
            const Ellipse olive{at, 9, 7};
            softShadow(c.p, olive.path(), 3, 0.4, {2, 3});
            paintLit(c.p, olive.path(), QColor(50, 30, 40), 0.5);
            gleam(c.p, at + QPointF(-2.5, -2.5), 3.5, 2, 0.7);
        }
    }
}

void paintPasta(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham, Surface::Slate}));
    const Ellipse well = plate(c, QPointF(200, 155), 185, 0.62);
    const Ellipse nest = well.scaled(0.9);
    softShadow(c.p, nest.path(), 10, 0.4, {3, 6});
    c.p.fillPath(nest.scaled(0.95).path(), shade(c.main, -0.25));
    // Short pasta is drawn as 220 straight tubes, spaghetti as 110 curved strands.
    const bool shortPasta = c.rng.chance(0.3);
    for (int i = 0; i < (shortPasta ? 220 : 110); ++i) {
        const QPointF a = pointIn(nest, c.rng);
        QPainterPath path;
        path.moveTo(a);
        if (shortPasta) { // penne and the like
            const double angle = c.rng.range(0, 6.28), len = c.rng.range(16, 24);
            // The y step is scaled by 0.7 so tubes lying across the plate look foreshortened like
            // the tilted plate; the angle here is in radians.
            path.lineTo(a + QPointF(std::cos(angle) * len, std::sin(angle) * len * 0.7));
            noodle(c, path, c.main, 7.5);
        } else { // spaghetti twirled into a nest
            // r lies between 0.2 and 1; the square root pushes values outwards (0.25 becomes 0.5),
            // so rings thin out less towards the rim.
            const double r = std::sqrt(c.rng.range(0.04, 1.0));
            const Ellipse ring{nest.centre + QPointF(c.rng.range(-12, 12), c.rng.range(-8, 8)),
                               nest.rx * r * c.rng.range(0.85, 1.1), nest.ry * r * c.rng.range(0.85, 1.15)};
            const double start = c.rng.range(0, 360), sweep = c.rng.range(70, 200);
            // The path is restarted so the strand does not begin with a straight line from the
            // random point; arcMoveTo then places the start on the ring, and both arc calls take
            // degrees, unlike the radians used for penne.
            path = QPainterPath();
            path.arcMoveTo(ring.rect(), start);
            path.arcTo(ring.rect(), start, sweep);
            // Every fifth strand gets an extra curve through two random points in the nest.
            if (i % 5 == 0) // a strand that leaves the twirl
                path.quadTo(pointIn(nest, c.rng), pointIn(nest, c.rng));
            noodle(c, path, c.main, 3.8);
        }
    }
    // The nest is lower, and darker, towards its rim.
    QRadialGradient dome(nest.centre - QPointF(nest.rx * 0.15, nest.ry * 0.2), nest.rx);
    // The gradient lightens near its offset centre, is clear from 0.6 of the radius and darkens
    // towards the edge, giving the nest a domed look.
    dome.setColorAt(0, QColor(255, 250, 230, 40));
    dome.setColorAt(0.6, QColor(0, 0, 0, 0));
    dome.setColorAt(1, QColor(40, 20, 0, 90));
    c.p.fillPath(nest.path(), dome);
    // The sauce with its pieces.
    const QPainterPath sauce =
        blobPath(nest.centre - QPointF(0, nest.ry * 0.12), nest.rx * 0.42, nest.ry * 0.4, c.rng, 0.4, 12);
    softShadow(c.p, sauce, 6, 0.4, {2, 4});
    paintLit(c.p, sauce, c.second, 0.35);
    mottle(c.p, sauce, shade(c.second, -0.2), c.rng, 60, 2, 5, 0.25, 0.6);
    for (int i = 0; i < 10; ++i)
        chunk(c, pointIn(sauce, c.rng), c.rng.range(3, 6), shade(c.second, -0.35));
    for (int i = 0; i < 4; ++i)
        gleam(c.p, pointIn(sauce, c.rng), 8, 3, 0.5);
    specks(c.p, sauce, {QColor(250, 246, 220), QColor(240, 230, 190)}, c.rng, 90, 1.6); // grated cheese
    // Both basil leaves share one base point and differ only in size and angle, so they fan out
    // from it.
    leaf(c, nest.centre + QPointF(nest.rx * 0.1, -nest.ry * 0.45), 34, c.rng.range(-150, -100),
         QColor(40, 120, 40), 0.55);
    leaf(c, nest.centre + QPointF(nest.rx * 0.1, -nest.ry * 0.45), 28, c.rng.range(-60, -20),
         QColor(50, 130, 40), 0.55);
    pepper(c, nest.path(), 80);
}

void paintRice(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    const Ellipse well = plate(c, QPointF(200, 158), 185, 0.62);
    const Ellipse heap = well.scaled(0.85).moved(0, -6);
    softShadow(c.p, heap.path(), 10, 0.4, {3, 6});
    paintLit(c.p, heap.path(), shade(c.main, -0.12), 0.3);
    // Grains: lighter towards the lit top left of the heap.
    c.p.setPen(Qt::NoPen);
    // Each of the 2400 grains is drawn in its own saved frame so its random rotation does not
    // carry over to the next grain.
    for (int i = 0; i < 2400; ++i) {
        const QPointF at = pointIn(heap, c.rng);
        // lit averages the point's offsets from the heap centre in units of the radii; at the
        // centre it is 0.2, half a radius up and left it is 0.375, and half a radius down and
        // right 0.025, halved again when shading.
        const double lit =
            0.2 - 0.35 * ((at.x() - heap.centre.x()) / heap.rx + (at.y() - heap.centre.y()) / heap.ry) / 2;
        c.p.save();
        c.p.translate(at);
        c.p.rotate(c.rng.range(0, 180));
        c.p.setBrush(shade(vary(c.main, c.rng, 0.06), lit * 0.5));
        c.p.drawEllipse(QPointF(0, 0), 2.6, 1.2);
        c.p.restore();
    }
    for (int i = 0; i < 28; ++i)
        cube(c, pointIn(heap.scaled(0.9), c.rng), c.rng.range(5, 7), c.second);
    for (int i = 0; i < 18; ++i) { // peas
        const QPointF at = pointIn(heap.scaled(0.9), c.rng);
        const QPainterPath pea = Ellipse{at, 3.6, 3.4}.path();
        paintLit(c.p, pea, QColor(90, 160, 50), 0.5);
    }
    choppedHerbs(c, heap.path(), 80);
    herbSprig(c, heap.at(-0.9, 0.4), 50, -30);
}

void paintOmelette(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Slate}));
    const Ellipse inside = pan(c, QPointF(180, 152), 150, 0.64);
    if (c.rng.chance(0.5)) {
        // A folded omelette with its filling at the fold.
        QPainterPath half;
        // The arc runs 180 degrees from the left of the rect through its bottom, and the curve
        // back to the start sags 0.1 of the radius below the centre line, giving a half moon with
        // a drooping fold.
        const QRectF r = inside.scaled(0.9).rect();
        half.moveTo(r.left(), inside.centre.y());
        half.arcTo(r, 180, 180);
        half.quadTo(inside.centre + QPointF(0, inside.ry * 0.1), QPointF(r.left(), inside.centre.y()));
        // The filling is painted before the omelette, so the half covers most of each piece and
        // only parts above the sagging fold stay visible.
        for (int i = 0; i < 16; ++i)
            cube(c,
                 QPointF(r.left() + r.width() * c.rng.range(0.08, 0.92),
                         inside.centre.y() + c.rng.range(-3, 3)),
                 c.rng.range(6, 9), c.rng.chance(0.6) ? c.second : QColor(70, 140, 50));
        softShadow(c.p, half.translated(0, 8), 8, 0.5, {3, 6});
        // Five copies stepped down 10, 8, 6, 4 and 2 pixels give the omelette thickness; the
        // lowest is darkest, with shade -0.3 falling to -0.14.
        for (int i = 10; i > 0; i -= 2)
            c.p.fillPath(half.translated(0, i), shade(c.main, -0.1 - i * 0.02));
        paintLit(c.p, half, c.main, 0.3);
        mottle(c.p, half, QColor(200, 130, 50), c.rng, 90, 6, 18, 0.25, 0.45);
        mottle(c.p, half, shade(c.main, 0.35), c.rng, 40, 6, 14, 0.1, 0.4);
        gleam(c.p, inside.centre + QPointF(-30, inside.ry * 0.25), 60, 8, 0.35);
    } else {
        const int eggs = c.rng.chance(0.5) ? 2 : 3;
        for (int i = 0; i < eggs; ++i) {
            // Eggs are spaced 72 apart around the centre: offsets -72, 0 and 72 for three eggs,
            // -36 and 36 for two.
            const QPointF at = inside.centre + QPointF((i - (eggs - 1) / 2.0) * 72, c.rng.range(-10, 10));
            const QPainterPath white = blobPath(at, 52, 34, c.rng, 0.3, 9);
            // This brown copy sits 2 pixels lower than the white, so it shows only as a rim
            // beneath it.
            c.p.fillPath(white.translated(0, 2), QColor(190, 140, 80)); // crisp brown lace
            paintLit(c.p, white, QColor(250, 248, 240), 0.08);
            const QPainterPath yolk = Ellipse{at + QPointF(c.rng.range(-6, 6), -4), 17, 13}.path();
            softShadow(c.p, yolk, 4, 0.45, {2, 3});
            paintLit(c.p, yolk, c.main, 0.35);
            gleam(c.p, at + QPointF(-6, -10), 6, 3.5, 0.8);
        }
        for (int i = 0; i < 3; ++i)
            tomatoSlice(c, inside.at(0.9 + i * 0.5, 0.82), 16, 0.62, c.second);
    }
    choppedHerbs(c, inside.path(), 50);
    pepper(c, inside.path(), 90);
}

void paintMeatballs(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham, Surface::Slate}));
    const Ellipse well = plate(c, QPointF(200, 158), 185, 0.62);
    // The side or sauce they lie on.
    const QPainterPath bed =
        blobPath(well.centre + QPointF(8, 6), well.rx * 0.86, well.ry * 0.8, c.rng, 0.2, 12);
    softShadow(c.p, bed, 6, 0.35, {2, 4});
    paintLit(c.p, bed, c.second, 0.25);
    mottle(c.p, bed, shade(c.second, -0.15), c.rng, 60, 3, 9, 0.2, 0.45);
    for (int i = 0; i < 5; ++i)
        gleam(c.p, pointIn(bed, c.rng), 10, 3, 0.4);
    // Meatballs heaped in two rows, the far ones first.
    QList<QPointF> places;
    const int count = c.rng.range(7, 10);
    for (int i = 0; i < count; ++i) {
        // The balls sit on a ring of 0.56 by 0.5 of the plate radii, each angle moved by up to 0.2
        // radians so the ring is uneven; one more ball goes near the centre.
        const double a = 6.2832 * i / count + c.rng.range(-0.2, 0.2);
        places.append(well.centre + QPointF(std::cos(a) * well.rx * 0.56, std::sin(a) * well.ry * 0.5));
    }
    places.append(well.centre + QPointF(c.rng.range(-10, 10), -6));
    // Sorting by y paints the far meatballs first so nearer ones overlap them.
    std::ranges::sort(places, {}, &QPointF::y);
    for (const QPointF &at : places) {
        const double r = c.rng.range(29, 34);
        const QPainterPath ball = blobPath(at, r, r * 0.86, c.rng, 0.12, 9);
        // The shadow's blur and offset scale with the ball's radius so larger balls cast larger
        // shadows.
        softShadow(c.p, ball, r * 0.25, 0.55, {r * 0.12, r * 0.2});
        paintLit(c.p, ball, vary(c.main, c.rng, 0.06), 0.55);
        mottle(c.p, ball, shade(c.main, -0.35), c.rng, 26, 2, 6, 0.25, 0.55); // the crust
        mottle(c.p, ball, shade(c.main, 0.2), c.rng, 10, 2, 5, 0.2, 0.4);
        specks(c.p, ball, {QColor(50, 110, 40), QColor(240, 230, 210)}, c.rng, 14, 1.4); // herbs, onion
        gleam(c.p, at + QPointF(-r * 0.3, -r * 0.4), r * 0.32, r * 0.16, 0.55);
    }
    // Sliced onion and parsley at the side.
    const QPointF side = well.at(-0.5, 0.82);
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const QPointF at = side + QPointF(c.rng.range(-16, 16), c.rng.range(-8, 8));
        c.p.setPen(QPen(QColor(222, 200, 226, 220), 2.4));
        c.p.drawEllipse(at, c.rng.range(10, 15), c.rng.range(6, 9));
    }
    c.p.setPen(Qt::NoPen);
    herbSprig(c, well.at(2.6, 0.85), 56, c.rng.range(-20, 20));
    pepper(c, well.path(), 60);
}

void paintSandwich(Canvas &c)
{
    paintSurface(c, pickSurface(c, {Surface::Wood, Surface::Linen, Surface::Gingham}));
    if (c.rng.chance(0.5))
        board(c, QRectF(30, 55, 340, 215));
    else
        plate(c, QPointF(200, 160), 180, 0.62);
    // Two halves: the first at (150, 140) turned by -10 degrees, the second at (250, 160) turned
    // by 160; scaling y by 0.75 flattens them onto the table.
    for (int n = 0; n < 2; ++n) {
        const QPointF at(150 + n * 100, 150 + (n ? 10 : -10));
        c.p.save();
        c.p.translate(at);
        c.p.rotate(n ? 160 : -10);
        c.p.scale(1, 0.75);
        QPainterPath slice;
        slice.moveTo(-70, 50);
        slice.lineTo(70, 50);
        slice.lineTo(-60, -70);
        slice.closeSubpath();
        QPainterPath rounded;
        // Intersecting with a rounded rect of its bounds rounds only corners that lie on that
        // box's corners, here the two at y = 50, while the top point stays sharp.
        rounded.addRoundedRect(slice.boundingRect(), 8, 8);
        slice = slice.intersected(rounded);
        // The slice shifted 16 down and darkened becomes the visible side of the lower bread.
        softShadow(c.p, slice.translated(0, 16), 10, 0.6, {5, 8});
        const QColor bread = mix(c.main, QColor(240, 220, 180), 0.35);
        c.p.fillPath(slice.translated(0, 16), shade(bread, -0.2));
        // The filling shows at the edges: lettuce, cheese, ham.
        QPainterPath lettuce;
        QList<QPointF> points;
        for (int i = 0; i < 18; ++i) {
            const double a = 6.2832 * i / 18;
            const QPointF edge(std::cos(a) * 80, std::sin(a) * 70);
            // Alternate points sit at 1 and 0.9 of an 80 by 70 ellipse, so the smoothed outline
            // has a frilled lettuce edge.
            points.append(edge * (i % 2 ? 0.9 : 1.0) + QPointF(-10, -8));
        }
        // Keeping only the part inside slices shifted (0, 11) and (5, 13) leaves a lettuce strip
        // showing just below the top slice.
        lettuce = smoothClosed(points).intersected(slice.translated(0, 11).united(slice.translated(5, 13)));
        paintLit(c.p, lettuce, QColor(110, 170, 60), 0.3);
        // The order matters: cheese at (4, 8), then ham at (-3, 5), then the top slice each cover
        // the earlier fill, so each layer shows only along its offset edge.
        c.p.fillPath(slice.translated(4, 8), QColor(240, 200, 70));
        c.p.fillPath(slice.translated(-3, 5), vary(c.second, c.rng, 0.05));
        paintLit(c.p, slice, c.main, 0.25);
        mottle(c.p, slice, shade(c.main, -0.2), c.rng, 90, 1.5, 4, 0.25, 0.4);
        c.p.setPen(QPen(shade(c.main, -0.35), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(slice);
        c.p.setPen(Qt::NoPen);
        c.p.save();
        c.p.setClipPath(slice);
        c.p.setPen(QPen(QColor(90, 50, 20, 120), 6)); // toasting marks
        // Eight diagonal strokes 30 apart, clipped to the slice, give the toasting marks.
        for (int i = -4; i < 4; ++i)
            c.p.drawLine(QPointF(i * 30, -80), QPointF(i * 30 + 60, 60));
        c.p.restore();
        // This second restore undoes the translate, rotate and scale made for this half.
        c.p.restore();
    }
    herbSprig(c, QPointF(300, 240), 50, -20);
    for (int i = 0; i < 3; ++i)
        tomatoSlice(c, QPointF(85 + i * 28, 238 + i * 4), 17, 0.62, QColor(210, 40, 34));
}

} // namespace databuilder::picture
