/*
 * Paints the individual objects of the kitchen picture with QPainter. Every public function
 * brackets its drawing in save() and restore(), so pen, brush, clip and transform changes stay
 * inside it. Most functions first lay a soft elliptical shadow with softShadow, then paint body,
 * shading and details back to front, so later strokes cover earlier ones. Shapes are placed from
 * the given point or rectangle, but many offsets are fixed units (such as the 9-unit bowl height)
 * and do not grow with the inputs. The jar and herb pot seed Random, so their speckles and leaves
 * come out the same on every repaint.
 */
#include "kitchenware.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace artwork::detail {

namespace {

// Dark brown outline shared by most of the objects below, so they read as one painted set.
const QColor outlineColour(48, 26, 12);

// Fills an ellipse with a radial fade from the given alpha at its centre to transparent at its
// edge. The gradient is a circle of half the width, so the brush transform scales it vertically by
// height/width about the centre; the fade then ends on the ellipse's top and bottom instead of
// being cut off. For a 40×6 ellipse, radius 20 is scaled by 0.15 and reaches 3 units above and
// below. It leaves the pen at NoPen and the shadow as brush, so callers must set their own pen
// afterwards.
void softShadow(QPainter &p, const QRectF &ellipse, int alpha)
{
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0, QColor(30, 14, 4, alpha));
    g.setColorAt(1, QColor(30, 14, 4, 0));
    QTransform t;
    t.translate(ellipse.center().x(), ellipse.center().y());
    t.scale(1, ellipse.height() / ellipse.width());
    t.translate(-ellipse.center().x(), -ellipse.center().y());
    QBrush b(g);
    b.setTransform(t);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawEllipse(ellipse);
}

} // namespace

// The hook sits 1.75 radii above the centre and the handle runs down 0.9 radii from just below it.
// With radius 20 the handle spans 33 to 15 units above the centre, overlapping the pan's top at
// 20. Because the body is drawn afterwards, it covers the handle's lower end.
void paintCopperPan(QPainter &p, const QPointF &centre, qreal radius)
{
    p.save();
    // The handle hangs from a hook above the pan.
    const QPointF hook(centre.x(), centre.y() - radius * 1.75);
    p.setPen(QPen(QColor(60, 60, 64), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree; starting at 180° and sweeping 180° traces the lower
    // half of the small ellipse, a cup shape for the hook.
    p.drawArc(QRectF(hook.x() - 3, hook.y() - 4, 6, 8), 180 * 16, 180 * 16);
    // Only x matters for this horizontal gradient, which shades the 8-unit-wide strip around the
    // hook from light to dark.
    QLinearGradient brassHandle(hook.x() - 4, 0, hook.x() + 4, 0);
    brassHandle.setColorAt(0, palette::copperLight);
    brassHandle.setColorAt(1, QColor(120, 60, 30));
    p.setPen(QPen(outlineColour, 0.8));
    p.setBrush(brassHandle);
    p.drawRoundedRect(QRectF(hook.x() - 3.5, hook.y() + 2, 7, radius * 0.9), 3, 3);
    p.setBrush(QColor(40, 20, 8));
    p.drawEllipse(QPointF(hook.x(), hook.y() + 6), 1.6, 1.6);

    // Shifted 4 right and 6 down and slightly larger than the pan, so the shadow shows below and
    // to the right.
    softShadow(p, QRectF(centre.x() - radius + 4, centre.y() - radius + 6, radius * 2 + 4, radius * 2 + 2),
               90);
    // The focal centre is pulled up and left for light from the upper left. The 1.3× radius puts
    // the darkest stop just past the rim.
    QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    body.setColorAt(0, QColor(250, 196, 140));
    body.setColorAt(0.35, palette::copper);
    body.setColorAt(0.8, QColor(130, 62, 30));
    body.setColorAt(1, QColor(96, 42, 20));
    p.setPen(QPen(outlineColour, 1));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // The inside of the pan, seen from the front, and its rolled rim.
    QRadialGradient inner(centre + QPointF(radius * 0.2, radius * 0.25), radius);
    inner.setColorAt(0, QColor(226, 150, 96));
    inner.setColorAt(1, QColor(150, 72, 36));
    p.setBrush(inner);
    p.setPen(QPen(QColor(255, 210, 160, 200), 1.2));
    // The inner disc uses a gradient shifted the opposite way, down and right, so the hollow reads
    // as concave against the convex body.
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    p.setPen(QPen(QColor(255, 240, 220, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A 60° arc from 100° to 160° puts the rim's glint on the upper left, matching the body's
    // light.
    p.drawArc(QRectF(centre.x() - radius * 0.6, centre.y() - radius * 0.6, radius * 1.2, radius * 1.2),
              100 * 16, 60 * 16);
    p.restore();
}

void paintJar(QPainter &p, const QRectF &body, const QColor &contents, const QColor &cloth)
{
    p.save();
    softShadow(p, QRectF(body.left() - 2, body.bottom() - 3, body.width() + 6, 6), 110);
    // Corner radius is 18% of the width and is shared by the contents and the glass, so their
    // curves line up.
    const qreal r = body.width() * 0.18;
    // Contents fill the lower part of the glass.
    QRectF fill = body.adjusted(1.5, body.height() * 0.3, -1.5, -1.5);
    QLinearGradient contentShade(fill.topLeft(), fill.topRight());
    contentShade.setColorAt(0, shade(contents, 1.15));
    contentShade.setColorAt(0.6, contents);
    contentShade.setColorAt(1, shade(contents, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(contentShade);
    p.drawRoundedRect(fill, r, r);
    // Speckles of beans or lentils.
    Random rnd(static_cast<std::uint32_t>(body.left() * 7 + body.top()));
    // Eighteen specks, alternating a darker shade for odd i and a lighter one for even i. Each is
    // kept 2 units inside the fill.
    for (int i = 0; i < 18; ++i) {
        const QPointF at(rnd.uniform(fill.left() + 2, fill.right() - 2),
                         rnd.uniform(fill.top() + 2, fill.bottom() - 2));
        p.setBrush(i % 2 ? shade(contents, 0.7) : shade(contents, 1.3));
        p.drawEllipse(at, 1.1, 0.8);
    }
    // The glass: faint tint, bright edge on the left.
    QLinearGradient glass(body.topLeft(), body.topRight());
    glass.setColorAt(0, QColor(255, 255, 255, 110));
    glass.setColorAt(0.2, QColor(255, 255, 255, 30));
    glass.setColorAt(0.8, QColor(200, 220, 220, 20));
    glass.setColorAt(1, QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(70, 60, 50, 200), 0.9));
    p.setBrush(glass);
    // The glass goes over the contents, so its translucent tint and edge highlights lie on top of
    // the beans.
    p.drawRoundedRect(body, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.left() + 3, body.top() + 6), QPointF(body.left() + 3, body.bottom() - 5));

    // A gingham cloth over the lid, tied with string.
    const QRectF lid(body.left() - 2, body.top() - 4, body.width() + 4, 8);
    // Two quadratic curves make a dome peaking 2 units above the band, then three straight
    // segments zig-zag back to form the hem.
    QPainterPath clothPath;
    clothPath.moveTo(lid.left() + 1, lid.bottom() + 3);
    clothPath.quadTo(lid.left() - 1, lid.top() + 2, lid.center().x(), lid.top() - 2);
    clothPath.quadTo(lid.right() + 1, lid.top() + 2, lid.right() - 1, lid.bottom() + 3);
    clothPath.lineTo(lid.right() - 4, lid.bottom() + 1);
    clothPath.lineTo(lid.center().x(), lid.bottom() + 3.5);
    clothPath.lineTo(lid.left() + 4, lid.bottom() + 1);
    clothPath.closeSubpath();
    p.setPen(QPen(outlineColour, 0.8));
    p.setBrush(QColor(250, 244, 232));
    p.drawPath(clothPath);
    // The nested save lets the clip limit the checks to the cloth. Restoring before the string
    // lets the string cross the cloth's edges.
    p.save();
    p.setClipPath(clothPath);
    p.setPen(Qt::NoPen);
    // The stripes are semi-transparent, so where vertical and horizontal stripes cross the colour
    // doubles up, giving the gingham squares.
    p.setBrush(QColor(cloth.red(), cloth.green(), cloth.blue(), 150));
    // Stripes are 2 wide every 4 units and start and end beyond the lid; the clip trims them to
    // the cloth.
    for (qreal x = lid.left() - 2; x < lid.right() + 2; x += 4)
        p.drawRect(QRectF(x, lid.top() - 3, 2, lid.height() + 8));
    for (qreal y = lid.top() - 3; y < lid.bottom() + 4; y += 4)
        p.drawRect(QRectF(lid.left() - 2, y, lid.width() + 4, 2));
    p.restore();
    p.setPen(QPen(QColor(120, 80, 40), 1));
    p.drawLine(QPointF(body.left() - 1, lid.bottom() + 1.5), QPointF(body.right() + 1, lid.bottom() + 1.5));
    p.restore();
}

// Stacks three bowls from the bottom up. Each is 8% narrower and 7 units higher than the one
// below; with a fixed height of 9, each sits 2 units into the one beneath. With width 50: widths
// 50, 46 and 42, with tops at y−9, y−16 and y−23.
void paintBowls(QPainter &p, const QPointF &bottomCentre, qreal width)
{
    p.save();
    softShadow(p, QRectF(bottomCentre.x() - width * 0.55, bottomCentre.y() - 3, width * 1.1, 6), 110);
    // Glaze colours indexed by i: blue at the bottom, cream in the middle, red on top.
    const QColor glaze[3] = {QColor(70, 110, 150), QColor(236, 226, 200), QColor(176, 70, 44)};
    qreal y = bottomCentre.y();
    for (int i = 0; i < 3; ++i) {
        const qreal w = width * (1 - i * 0.08);
        const qreal h = 9;
        const QRectF bowl(bottomCentre.x() - w / 2, y - h, w, h);
        QPainterPath path;
        path.moveTo(bowl.topLeft());
        // Both control points sit on the bottom edge, so the curve sags from rim corner to rim
        // corner. Closing the path adds the straight rim.
        path.cubicTo(bowl.left() + 2, bowl.bottom(), bowl.right() - 2, bowl.bottom(), bowl.right(),
                     bowl.top());
        path.closeSubpath();
        QLinearGradient g(bowl.topLeft(), bowl.topRight());
        g.setColorAt(0, shade(glaze[i], 1.25));
        g.setColorAt(0.5, glaze[i]);
        g.setColorAt(1, shade(glaze[i], 0.6));
        p.setPen(QPen(outlineColour, 0.8));
        p.setBrush(g);
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
        // The highlight runs 1.2 units below the rim and stops 2 units short of each end.
        p.drawLine(bowl.topLeft() + QPointF(2, 1.2), bowl.topRight() + QPointF(-2, 1.2));
        y -= 7;
    }
    p.restore();
}

// The outline starts with a flat top from 20% to 85% of the width. The right side bulges 2 units
// beyond the rectangle before reaching the foot. The left side curves up to a spout 3 units above
// the top. The handle is drawn before the body, so the body hides its inner end.
void paintJug(QPainter &p, const QRectF &body)
{
    p.save();
    softShadow(p, QRectF(body.left() - 2, body.bottom() - 3, body.width() + 6, 6), 110);
    QPainterPath jug;
    jug.moveTo(body.left() + body.width() * 0.2, body.top());
    jug.lineTo(body.right() - body.width() * 0.15, body.top());
    jug.cubicTo(body.right() - body.width() * 0.2, body.top() + body.height() * 0.3, body.right() + 2,
                body.top() + body.height() * 0.45, body.right() - 2, body.bottom());
    jug.lineTo(body.left() + 2, body.bottom());
    jug.cubicTo(body.left() - 2, body.top() + body.height() * 0.45, body.left() + body.width() * 0.25,
                body.top() + body.height() * 0.3, body.left() + body.width() * 0.05, body.top() - 3);
    jug.closeSubpath();
    // Handle.
    p.setPen(QPen(outlineColour, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starting at −80° and sweeping 160° gives the right-hand side of the ellipse. It is drawn
    // thick in the outline colour, then thinner in cream on top, which makes an outlined stroke.
    p.drawArc(QRectF(body.right() - 8, body.top() + body.height() * 0.2, 12, body.height() * 0.5), -80 * 16,
              160 * 16);
    p.setPen(QPen(QColor(236, 228, 210), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(body.right() - 8, body.top() + body.height() * 0.2, 12, body.height() * 0.5), -80 * 16,
              160 * 16);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(250, 246, 236));
    g.setColorAt(0.6, QColor(226, 218, 200));
    g.setColorAt(1, QColor(170, 160, 140));
    p.setPen(QPen(outlineColour, 0.9));
    p.setBrush(g);
    p.drawPath(jug);
    // Blue bands, as on a village jug.
    p.save();
    // Clipping to the jug lets the bands run past the right edge and still follow the bulging
    // outline.
    p.setClipPath(jug);
    p.setPen(QPen(QColor(50, 90, 150), 2));
    p.drawLine(QPointF(body.left(), body.top() + body.height() * 0.55),
               QPointF(body.right() + 4, body.top() + body.height() * 0.55));
    p.setPen(QPen(QColor(50, 90, 150), 1));
    p.drawLine(QPointF(body.left(), body.top() + body.height() * 0.65),
               QPointF(body.right() + 4, body.top() + body.height() * 0.65));
    p.restore();
    p.restore();
}

// The handles are drawn first and reach 2 units inside each side, so the body covers their inner
// ends.
void paintStockPot(QPainter &p, const QRectF &body)
{
    p.save();
    softShadow(p, QRectF(body.left() - 6, body.bottom() - 4, body.width() + 14, 9), 130);
    // Handles on both sides.
    p.setPen(QPen(outlineColour, 1));
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(QRectF(body.left() - 7, body.top() + 8, 9, 5), 2, 2);
    p.drawRoundedRect(QRectF(body.right() - 2, body.top() + 8, 9, 5), 2, 2);
    // Enamelled red body with a white rim.
    QLinearGradient enamel(body.topLeft(), body.topRight());
    enamel.setColorAt(0, QColor(226, 96, 70));
    enamel.setColorAt(0.3, QColor(196, 56, 38));
    enamel.setColorAt(0.85, QColor(130, 30, 20));
    enamel.setColorAt(1, QColor(100, 24, 16));
    p.setBrush(enamel);
    p.drawRoundedRect(body, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Seven dots are spaced evenly from 7 units inside the left edge to 7 inside the right,
    // alternating between 65% and 45% of the height. With width 60, the step is 46/6 ≈ 7.7.
    for (int i = 0; i < 7; ++i) { // white polka dots
        const qreal x = body.left() + 7 + i * (body.width() - 14) / 6;
        p.drawEllipse(QPointF(x, body.top() + body.height() * (i % 2 ? 0.45 : 0.65)), 2.2, 2.2);
    }
    p.setPen(QPen(outlineColour, 0.9));
    p.setBrush(QColor(244, 238, 226));
    p.drawRoundedRect(QRectF(body.left() - 1.5, body.top() - 2, body.width() + 3, 5), 2, 2);
    // Lid with a knob.
    QPainterPath lid;
    lid.moveTo(body.left() + 1, body.top() - 1);
    // The quadratic's peak is a quarter of the way to its control point: (−1 −32 −1)/4 gives 8.5
    // units above the top. The knob at 10 above, with radius 3, therefore sits on the dome.
    lid.quadTo(body.center().x(), body.top() - 16, body.right() - 1, body.top() - 1);
    lid.closeSubpath();
    QLinearGradient lidShade(body.left(), body.top() - 14, body.left(), body.top());
    lidShade.setColorAt(0, QColor(236, 110, 84));
    lidShade.setColorAt(1, QColor(150, 36, 24));
    p.setBrush(lidShade);
    p.drawPath(lid);
    p.setBrush(QColor(40, 30, 28));
    // The knob is still outlined with the 0.9 pen set for the rim.
    p.drawEllipse(QPointF(body.center().x(), body.top() - 10), 4, 3);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.left() + 5, body.top() + 6), QPointF(body.left() + 5, body.bottom() - 6));
    p.restore();
}

// Three wisps, 7 units apart and centred on the given point, each climb in four quadratic steps of
// height/4. The sway flips sign at every step and is mirrored for the middle wisp, so neighbouring
// wisps curl against each other. Each step ends 1 unit off the wisp's axis.
void paintSteam(QPainter &p, const QPointF &from, qreal height)
{
    p.save();
    for (int s = 0; s < 3; ++s) {
        QPainterPath wisp;
        const qreal x = from.x() + (s - 1) * 7;
        wisp.moveTo(x, from.y());
        for (int i = 1; i <= 4; ++i) {
            const qreal y = from.y() - height * i / 4;
            const qreal sway = (i % 2 ? 5 : -5) * (s == 1 ? -1 : 1);
            wisp.quadTo(x + sway, y + height / 8, x + sway * 0.2, y);
        }
        // The gradient is used as the pen's brush, so each stroke fades from alpha 150 at the base
        // to clear at the top.
        QLinearGradient fade(from, QPointF(from.x(), from.y() - height));
        fade.setColorAt(0, QColor(255, 255, 255, 150));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(fade), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wisp);
    }
    p.restore();
}

void paintBreadBoard(QPainter &p, const QRectF &board)
{
    p.save();
    // Moving the top down by height−4 gives a band from 4 above the bottom edge to 6 below it,
    // wider than the board by 12.
    softShadow(p, board.adjusted(-4, board.height() - 4, 8, 6), 130);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, QColor(222, 170, 110));
    wood.setColorAt(1, QColor(170, 112, 60));
    p.setPen(QPen(outlineColour, 0.9));
    p.setBrush(wood);
    p.drawRoundedRect(board, 3, 3);
    // The handle is a 12×6 ellipse whose right end touches the board's left edge.
    p.drawEllipse(QPointF(board.left() - 6, board.center().y()), 6, 3); // handle
    // A round loaf with scored crust.
    const QRectF loaf(board.left() + board.width() * 0.12, board.top() - 22, board.width() * 0.55, 26);
    QRadialGradient crust(loaf.center() - QPointF(loaf.width() * 0.2, loaf.height() * 0.3),
                          loaf.width() * 0.7);
    crust.setColorAt(0, QColor(236, 176, 96));
    crust.setColorAt(0.6, QColor(190, 112, 46));
    crust.setColorAt(1, QColor(120, 62, 22));
    p.setBrush(crust);
    // The chord's ellipse is the box stretched 60% downward, 41.6 tall. Its upper half is cut at
    // 20.8 down, so the loaf's flat base sits 1.2 units above the board's top.
    p.drawChord(loaf.adjusted(0, 0, 0, loaf.height() * 0.6), 0, 180 * 16);
    p.setPen(QPen(QColor(250, 220, 160), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Three slashes at 30%, 50% and 70% of the loaf's width, each rising to the right across its
    // crown.
    for (int i = 0; i < 3; ++i) {
        const qreal x = loaf.left() + loaf.width() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(x - 3, loaf.top() + 8), QPointF(x + 3, loaf.top() + 4));
    }
    p.restore();
}

void paintTomato(QPainter &p, const QPointF &centre, qreal radius)
{
    p.save();
    // The shadow starts at the left of the fruit and extends 1.4 radii to the right, below its
    // lower part.
    softShadow(p, QRectF(centre.x() - radius, centre.y() + radius * 0.6, radius * 2.4, radius * 0.8), 120);
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    g.setColorAt(0, QColor(255, 150, 120));
    g.setColorAt(0.4, QColor(214, 44, 28));
    g.setColorAt(1, QColor(120, 16, 10));
    p.setPen(QPen(outlineColour, 0.8));
    p.setBrush(g);
    // 2.2 radii wide and 2 tall, so the fruit is slightly flattened.
    p.drawEllipse(QRectF(centre.x() - radius * 1.1, centre.y() - radius, radius * 2.2, radius * 2));
    p.setPen(QPen(QColor(60, 110, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        // Five sepals fan out from a point 0.85 radii above the centre. Their tips lie on an
        // ellipse 0.45 radii wide and 0.2 tall, and the first one points straight right.
        p.drawLine(centre - QPointF(0, radius * 0.85),
                   centre -
                       QPointF(-std::cos(a) * radius * 0.45, radius * 0.85 + std::sin(a) * radius * 0.2));
    }
    p.restore();
}

void paintSpoonJar(QPainter &p, const QRectF &body)
{
    p.save();
    // Wooden spoons and a whisk standing in a stoneware crock.
    const QColor spoon(196, 140, 80);
    const qreal top = body.top();
    p.setPen(QPen(outlineColour, 0.8));
    // The tools are drawn first, so the crock covers their feet. Each is moved to 25%, 50% or 75%
    // of the width, 4 below the rim, and tilted −5°, 0° and 5° to fan out.
    for (int i = 0; i < 3; ++i) {
        const qreal x = body.left() + body.width() * (0.25 + 0.25 * i);
        const qreal lean = (i - 1) * 5;
        p.save();
        p.translate(x, top + 4);
        p.rotate(lean);
        p.setBrush(spoon);
        // The handle runs from 26 above its anchor to 2 below it, so its foot disappears inside
        // the crock.
        p.drawRoundedRect(QRectF(-1.4, -26, 2.8, 28), 1.2, 1.2);
        if (i == 1) { // whisk
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 150, 156), 0.9));
            for (qreal w : {3.0, 5.0, 7.0})
                p.drawEllipse(QRectF(-w / 2, -42, w, 18));
            // The outline pen is restored because the next spoon relies on it.
            p.setPen(QPen(outlineColour, 0.8));
        } else {
            p.setBrush(shade(spoon, 1.1));
            p.drawEllipse(QRectF(-4, -38, 8, 13));
        }
        p.restore();
    }
    QLinearGradient crock(body.topLeft(), body.topRight());
    crock.setColorAt(0, QColor(226, 214, 186));
    crock.setColorAt(0.5, QColor(196, 180, 146));
    crock.setColorAt(1, QColor(130, 116, 90));
    // The shadow comes after the tools but before the crock. Because softShadow leaves the pen at
    // NoPen, the crock body is filled without an outline.
    softShadow(p, QRectF(body.left() - 2, body.bottom() - 3, body.width() + 6, 6), 120);
    p.setBrush(crock);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(QColor(60, 90, 140), 1.6));
    p.drawLine(QPointF(body.left() + 1, body.top() + 5), QPointF(body.right() - 1, body.top() + 5));
    p.restore();
}

void paintHerbPot(QPainter &p, const QPointF &bottomCentre, qreal size)
{
    p.save();
    // Basil leaves above a terracotta pot.
    Random rnd(7);
    for (int i = 0; i < 14; ++i) {
        const qreal angle = rnd.uniform(-70, 70);
        const qreal length = size * rnd.uniform(0.35, 0.6);
        // Leaf bases sit 0.45 size above the bottom, just under the pot's rim at 0.48 size. Their
        // stems are hidden when the pot is drawn afterwards.
        const QPointF base(bottomCentre.x() + rnd.uniform(-size * 0.15, size * 0.15),
                           bottomCentre.y() - size * 0.45);
        p.save();
        p.translate(base);
        p.rotate(angle);
        QLinearGradient leaf(0, 0, length * 0.3, -length);
        leaf.setColorAt(0, QColor(60, 110, 40));
        leaf.setColorAt(1, QColor(130, 190, 80));
        p.setPen(QPen(QColor(30, 60, 20), 0.6));
        p.setBrush(leaf);
        QPainterPath shape;
        shape.moveTo(0, 0);
        // Two mirrored curves meet at the base and at the tip, making a pointed lens-shaped leaf.
        shape.quadTo(length * 0.35, -length * 0.5, 0, -length);
        shape.quadTo(-length * 0.35, -length * 0.5, 0, 0);
        p.drawPath(shape);
        p.restore();
    }
    const QRectF pot(bottomCentre.x() - size * 0.3, bottomCentre.y() - size * 0.48, size * 0.6, size * 0.48);
    QPainterPath potPath;
    potPath.moveTo(pot.topLeft());
    potPath.lineTo(pot.topRight());
    // The pot tapers by 0.07 size on each side toward its foot.
    potPath.lineTo(pot.right() - size * 0.07, pot.bottom());
    potPath.lineTo(pot.left() + size * 0.07, pot.bottom());
    potPath.closeSubpath();
    QLinearGradient clay(pot.topLeft(), pot.topRight());
    clay.setColorAt(0, QColor(224, 130, 80));
    clay.setColorAt(1, QColor(140, 62, 30));
    p.setPen(QPen(outlineColour, 0.9));
    p.setBrush(clay);
    p.drawPath(potPath);
    p.drawRect(QRectF(pot.left() - 2, pot.top() - 1, pot.width() + 4, 6));
    p.restore();
}

} // namespace artwork::detail
