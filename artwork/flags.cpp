/*
 * Paints the small national flags used as menu icons. flag() checks the index and passes sharpIcon
 * a painter that calls flagPixmap for a given device pixel ratio. flagPixmap clips to the flag's
 * rectangle, lets paintFlag pick the flag by index, then adds a sheen and an edge. paintFlag
 * builds each flag from the helpers stripes, nordicCross, star and unionJack, placing every shape
 * by fractions of the rectangle it is given.
 */
#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace artwork {

using namespace detail;

namespace {

// Splits r into equal bands, one per colour in the order given: side by side when vertical,
// stacked otherwise. With three colours on the 16-wide flag rectangle, each vertical band is 16/3
// ≈ 5.33 wide and the second starts at x ≈ 5.33. Antialiasing blends the fractional edges.
void stripes(QPainter &p, const QRectF &r, std::initializer_list<QColor> colours, bool vertical)
{
    const auto n = static_cast<qreal>(colours.size());
    qreal i = 0;
    for (const QColor &c : colours) {
        if (vertical)
            p.fillRect(QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height()), c);
        else
            p.fillRect(QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n), c);
        ++i;
    }
}

// A cross whose upright stands towards the hoist, as on the Nordic flags.
void nordicCross(QPainter &p, const QRectF &r, const QColor &colour, qreal width)
{
    // The upright stands at 36% of the width, x = 5.76 on a 16-wide rectangle. Both bars are
    // centred on their lines.
    const qreal x = r.left() + r.width() * 0.36;
    p.fillRect(QRectF(x - width / 2, r.top(), width, r.height()), colour);
    p.fillRect(QRectF(r.left(), r.center().y() - width / 2, r.width(), width), colour);
}

// Ten corners 36 degrees apart alternate between radius and 0.4 of it, giving five points.
// rotation, in degrees, places the first outer point. Because Qt's y axis points down, the default
// -90 points it straight up and 180 points it left.
void star(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour, qreal rotation = -90)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.4 : radius;
        const qreal a = (rotation + i * 36) * M_PI / 180;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}

const QColor red(206, 32, 40);
const QColor white(250, 250, 250);
const QColor blue(0, 56, 150);
const QColor green(0, 140, 70);
const QColor yellow(252, 209, 22);
const QColor black(20, 20, 20);

void unionJack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(1, 33, 105));
    // The wide diagonal pens reach past the corners, so they are clipped to r. restore drops that
    // clip before the crosses are filled.
    p.save();
    p.setClipRect(r);
    const qreal u = r.height() / 10;
    p.setPen(QPen(white, u * 2.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.setPen(QPen(QColor(200, 16, 46), u * 0.9));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
    p.fillRect(QRectF(r.center().x() - u * 1.7, r.top(), u * 3.4, r.height()), white);
    p.fillRect(QRectF(r.left(), r.center().y() - u * 1.7, r.width(), u * 3.4), white);
    p.fillRect(QRectF(r.center().x() - u, r.top(), u * 2, r.height()), QColor(200, 16, 46));
    p.fillRect(QRectF(r.left(), r.center().y() - u, r.width(), u * 2), QColor(200, 16, 46));
}

// Indexes outside 0 to 24 fall to default and paint nothing, leaving only the sheen and edge that
// flagPixmap adds.
void paintFlag(QPainter &p, int index, const QRectF &r)
{
    switch (index) {
    case 0: // Hungary
        stripes(p, r, {red, white, QColor(67, 111, 77)}, false);
        break;
    case 1: { // Czechoslovakia
        stripes(p, r, {white, QColor(215, 20, 26)}, false);
        QPainterPath wedge;
        wedge.moveTo(r.topLeft());
        wedge.lineTo(r.left() + r.width() / 2, r.center().y());
        wedge.lineTo(r.bottomLeft());
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(17, 69, 126));
        break;
    }
    case 2: // France
        stripes(p, r, {QColor(0, 35, 149), white, QColor(237, 41, 57)}, true);
        break;
    case 3: // Finland
        p.fillRect(r, white);
        nordicCross(p, r, QColor(0, 47, 108), r.height() * 0.28);
        break;
    case 4: // England, shown by the flag that its cooks know best
        unionJack(p, r);
        break;
    case 5: // Austria
        stripes(p, r, {QColor(237, 41, 57), white, QColor(237, 41, 57)}, false);
        break;
    case 6: // Belgium
        stripes(p, r, {black, QColor(253, 218, 36), QColor(239, 51, 64)}, true);
        break;
    case 7: // Denmark
        p.fillRect(r, QColor(200, 16, 46));
        nordicCross(p, r, white, r.height() * 0.2);
        break;
    case 8: // Germany
        stripes(p, r, {black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
        break;
    case 9: { // Greece
        const QColor gb(13, 94, 175);
        // Nine stripes alternate from blue at i = 0, so the top and bottom stripes are both blue.
        // The canton is five stripes square, 5 × 12/9 ≈ 6.67, and its cross is one stripe wide.
        const qreal band = r.height() / 9;
        for (int i = 0; i < 9; ++i)
            p.fillRect(QRectF(r.left(), r.top() + i * band, r.width(), band), i % 2 ? white : gb);
        const QRectF canton(r.left(), r.top(), band * 5, band * 5);
        p.fillRect(canton, gb);
        p.fillRect(QRectF(canton.center().x() - band / 2, canton.top(), band, canton.height()), white);
        p.fillRect(QRectF(canton.left(), canton.center().y() - band / 2, canton.width(), band), white);
        break;
    }
    case 10: // Spain
        p.fillRect(r, QColor(198, 11, 30));
        p.fillRect(QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2),
                   QColor(255, 196, 0));
        p.fillRect(QRectF(r.left() + r.width() * 0.22, r.center().y() - r.height() * 0.14, r.width() * 0.12,
                          r.height() * 0.28),
                   QColor(170, 21, 27));
        break;
    case 11: // Italy
        stripes(p, r, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
        break;
    case 12: // Norway
        p.fillRect(r, QColor(186, 12, 47));
        // The white cross is twice as wide and drawn first, so the blue cross over it keeps a
        // white border.
        nordicCross(p, r, white, r.height() * 0.36);
        nordicCross(p, r, QColor(0, 32, 91), r.height() * 0.18);
        break;
    case 13: // Poland
        stripes(p, r, {white, QColor(220, 20, 60)}, false);
        break;
    case 14: { // Portugal
        p.fillRect(r, QColor(255, 0, 0));
        p.fillRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height()), QColor(0, 102, 0));
        const QPointF c(r.left() + r.width() * 0.4, r.center().y());
        // This pen and brush stay set on the painter; flagPixmap's restore after paintFlag removes
        // them.
        p.setPen(QPen(QColor(255, 230, 0), r.height() * 0.08));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(c, r.height() * 0.22, r.height() * 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(c.x() - r.height() * 0.09, c.y() - r.height() * 0.12, r.height() * 0.18,
                          r.height() * 0.22));
        break;
    }
    case 15: // Romania
        stripes(p, r, {QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)}, true);
        break;
    case 16: // Russia
        stripes(p, r, {white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
        break;
    case 17: // Netherlands
        stripes(p, r, {QColor(174, 28, 40), white, QColor(33, 70, 139)}, false);
        break;
    case 18: // Sweden
        p.fillRect(r, QColor(0, 106, 167));
        nordicCross(p, r, QColor(254, 204, 0), r.height() * 0.22);
        break;
    case 19: { // Switzerland (square)
        p.fillRect(r, QColor(218, 41, 28));
        // Arm and length scale with the height only, which keeps the cross square in the 12x12
        // rectangle this index gets.
        const qreal arm = r.height() * 0.19;
        const qreal len = r.height() * 0.62;
        p.fillRect(QRectF(r.center().x() - arm / 2, r.center().y() - len / 2, arm, len), white);
        p.fillRect(QRectF(r.center().x() - len / 2, r.center().y() - arm / 2, len, arm), white);
        break;
    }
    case 20: // Yugoslavia
        stripes(p, r, {QColor(0, 56, 147), white, QColor(222, 41, 16)}, false);
        star(p, r.center(), r.height() * 0.42, QColor(252, 209, 22));
        star(p, r.center(), r.height() * 0.33, QColor(222, 41, 16));
        break;
    case 21: { // Turkey
        p.fillRect(r, QColor(227, 10, 23));
        const QPointF c(r.left() + r.width() * 0.38, r.center().y());
        const qreal outer = r.height() * 0.26;
        QPainterPath moon;
        moon.addEllipse(c, outer, outer);
        QPainterPath bite;
        // The crescent is the outer disk minus a disk 0.8 its size, shifted right by 0.28 of the
        // radius. The star is rotated 180 so that one point faces the crescent, and sits 1.25
        // radii to the right.
        bite.addEllipse(c + QPointF(outer * 0.28, 0), outer * 0.8, outer * 0.8);
        p.fillPath(moon.subtracted(bite), white);
        star(p, QPointF(c.x() + outer * 1.25, c.y()), outer * 0.5, white, 180);
        break;
    }
    case 22: { // USA
        // Thirteen stripes starting red at i = 0 give seven red and six white. The canton spans
        // the top seven stripes and 42% of the width. It holds a 4 by 5 grid of white rectangles,
        // each starting 0.35 of a cell into its cell.
        const qreal band = r.height() / 13;
        for (int i = 0; i < 13; ++i)
            p.fillRect(QRectF(r.left(), r.top() + i * band, r.width(), band),
                       i % 2 ? white : QColor(178, 34, 52));
        const QRectF canton(r.left(), r.top(), r.width() * 0.42, band * 7);
        p.fillRect(canton, QColor(60, 59, 110));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col)
                p.fillRect(QRectF(canton.left() + canton.width() * (col + 0.35) / 5,
                                  canton.top() + canton.height() * (row + 0.35) / 4, canton.width() * 0.09,
                                  canton.height() * 0.1),
                           white);
        break;
    }
    case 23: // Bulgaria
        stripes(p, r, {white, QColor(0, 150, 110), QColor(214, 38, 18)}, false);
        break;
    case 24: { // European Union
        p.fillRect(r, QColor(0, 51, 153));
        // Twelve stars at 30-degree steps (i·π/6) lie on a ring of 0.33 of the height around the
        // centre.
        const qreal ring = r.height() * 0.33;
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            star(p, r.center() + QPointF(ring * std::cos(a), ring * std::sin(a)), r.height() * 0.075,
                 QColor(255, 204, 0));
        }
        break;
    }
    default:
        break;
    }
}

QPixmap flagPixmap(int index, qreal dpr)
{
    QImage image = canvas(QSize(16, 16), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Flags fill a 16x12 strip with two empty rows above and below. Index 19 instead gets a 12x12
    // square, centred horizontally.
    const QRectF r = index == 19 ? QRectF(2, 2, 12, 12) : QRectF(0, 2, 16, 12);
    p.save();
    // The clip keeps paths and strokes inside the flag. restore then drops it, together with any
    // pen or brush the flag left set.
    p.setClipRect(r);
    paintFlag(p, index, r);
    p.restore();
    // A little cloth sheen and a dark edge, so that white flags stand out on white menus.
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(r, sheen);
    p.setPen(QPen(QColor(40, 30, 20, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-wide pen on whole pixels just inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QIcon flag(int index)
{
    // Any index outside 0 to flagCount − 1 gets a null icon. The lambda captures index by value,
    // so it does not depend on this call's frame.
    if (index < 0 || index >= flagCount)
        return {};
    return sharpIcon([index](qreal dpr) { return flagPixmap(index, dpr); });
}

} // namespace artwork
