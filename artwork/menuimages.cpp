/*
 * Draws the small menu icons, each picked by index in a switch and painted in a fixed 16×16
 * logical space. menuImage returns a null icon for an index outside 0..menuImageCount−1. For other
 * indexes it returns a sharpIcon that paints 1× and 2× pixmaps only when the icon is first used.
 * The canvas's device pixel ratio scales the drawing, so the helpers never deal with resolution.
 * Half-unit coordinates put 1-wide outlines on pixel centres. An index with no case leaves the
 * canvas transparent.
 */
#include "artwork.h"
#include "painting.h"
#include "programicons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// Shared outline pen; round caps and joins keep corners soft at this tiny size.
const QPen outline(palette::outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// A 14-unit disc lit from the upper left, with a rim darkened to 45%, and a white sign fitted into
// its middle. The close case passes an empty sign and draws its cross itself.
void badge(QPainter &p, const QColor &colour, const QString &sign)
{
    QRadialGradient fill(QPointF(6, 5), 10);
    fill.setColorAt(0, shade(colour, 1.45));
    fill.setColorAt(1, shade(colour, 0.75));
    p.setPen(QPen(shade(colour, 0.45), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(fittedText(sign, font(Face::Sans, 11, true), QRectF(1, 2, 14, 12)));
}

// The sheet's top-right corner is cut diagonally by 4 units. The fold path is left open, so the
// fill closes it into a triangle while the outline strokes only the two inner edges.
void page(QPainter &p, const QRectF &r)
{
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - 4, r.top());
    sheet.lineTo(r.right(), r.top() + 4);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(252, 248, 236));
    p.drawPath(sheet);
    p.setBrush(QColor(220, 206, 176));
    QPainterPath fold;
    fold.moveTo(r.right() - 4, r.top());
    fold.lineTo(r.right() - 4, r.top() + 4);
    fold.lineTo(r.right(), r.top() + 4);
    p.drawPath(fold);
}

// A window frame 13×11 with a 3-unit title bar across its top.
void smallWindow(QPainter &p)
{
    p.setPen(outline);
    p.setBrush(QColor(250, 244, 230));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(QColor(110, 62, 32));
    p.drawRect(QRectF(1.5, 2.5, 13, 3));
}

void arrow(QPainter &p, bool up)
{
    QPainterPath a;
    // Pointing up, the tip is at 6.5, the head's base at 10.5 and the shaft ends at 14.5. Pointing
    // down, these are mirrored. The head spans x 7.5–14.5, placing the arrow at the window's lower
    // right.
    const qreal tip = up ? 6.5 : 14;
    const qreal base = up ? 10.5 : 10;
    a.moveTo(11, tip);
    a.lineTo(14.5, base);
    a.lineTo(12.3, base);
    a.lineTo(12.3, up ? 14.5 : 6.5);
    a.lineTo(9.7, up ? 14.5 : 6.5);
    a.lineTo(9.7, base);
    a.lineTo(7.5, base);
    a.closeSubpath();
    p.setPen(QPen(QColor(20, 70, 20), 0.9));
    p.setBrush(QColor(90, 170, 60));
    p.drawPath(a);
}

void gear(QPainter &p)
{
    QPainterPath teeth;
    const QPointF c(8, 8);
    // Sixteen points every 22.5°, alternating radius 7.2 and 5.2, zig-zag into eight pointed
    // teeth.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal r = i % 2 ? 5.2 : 7.2;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            teeth.moveTo(pt);
        else
            teeth.lineTo(pt);
    }
    teeth.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 2.2, 2.2);
    QRadialGradient metal(QPointF(6, 5), 9);
    metal.setColorAt(0, palette::brassLight);
    metal.setColorAt(1, palette::brassDark);
    p.setPen(QPen(QColor(70, 48, 10), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    // Subtracting the hole leaves the axle transparent instead of painting over it.
    p.drawPath(teeth.subtracted(hole));
}

void sliders(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        const qreal y = 3.5 + i * 4.5;
        p.setPen(QPen(QColor(90, 56, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, y), QPointF(14, y));
        // Knob positions come from (i·5) mod 9: x = 4, 9 and 5 for the three tracks at y 3.5, 8
        // and 12.5.
        const qreal x = 4 + ((i * 5) % 9);
        p.setPen(QPen(QColor(70, 48, 10), 0.8));
        p.setBrush(palette::brass);
        p.drawRoundedRect(QRectF(x - 1.8, y - 2.2, 3.6, 4.4), 1, 1);
    }
}

void printPreview(QPainter &p)
{
    p.setPen(outline);
    p.setBrush(QColor(252, 250, 244));
    p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper
    QLinearGradient body(0, 5, 0, 12);
    body.setColorAt(0, QColor(190, 180, 170));
    body.setColorAt(1, QColor(120, 110, 100));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(QColor(252, 250, 244));
    p.drawRect(QRectF(4.5, 9.5, 7, 3));
    // Magnifying glass.
    p.setPen(QPen(QColor(110, 62, 32), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(14.8, 14.8));
    p.setPen(QPen(QColor(50, 40, 30), 1.1));
    p.setBrush(QColor(180, 220, 240, 200));
    p.drawEllipse(QPointF(9.5, 9.5), 3.3, 3.3);
}

// Drawn thick and dark first, then thinner and bright on top, giving a cross with an outline.
void plus(QPainter &p, const QPointF &c)
{
    p.setPen(QPen(QColor(20, 70, 20), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(2.6, 0), c + QPointF(2.6, 0));
    p.drawLine(c - QPointF(0, 2.6), c + QPointF(0, 2.6));
    p.setPen(QPen(QColor(110, 200, 70), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(2.6, 0), c + QPointF(2.6, 0));
    p.drawLine(c - QPointF(0, 2.6), c + QPointF(0, 2.6));
}

void paintMenuImage(QPainter &p, int index)
{
    switch (index) {
    case 0: // help
        badge(p, QColor(40, 110, 180), u"?"_s);
        break;
    case 1: // read-me
        page(p, QRectF(2.5, 1.5, 11, 13));
        p.setPen(QPen(QColor(120, 100, 80), 1));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(4.5, 6.5 + i * 2), QPointF(i == 3 ? 8.5 : 11.5, 6.5 + i * 2));
        break;
    case 2: // close
        badge(p, QColor(196, 44, 32), QString());
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case 3: // show
        smallWindow(p);
        arrow(p, true);
        break;
    case 4: // minimise
        smallWindow(p);
        arrow(p, false);
        break;
    case 5: // settings
        gear(p);
        break;
    case 6: // about
        badge(p, QColor(40, 110, 180), u"i"_s);
        break;
    case 7: // options
        sliders(p);
        break;
    case 8: // print preview
        printPreview(p);
        break;
    case 9: // add calories or portions: a recipe note with a plus
        page(p, QRectF(1.5, 1.5, 10, 12));
        p.setPen(QPen(QColor(120, 100, 80), 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(3.5, 6.5 + i * 2), QPointF(9, 6.5 + i * 2));
        plus(p, QPointF(11.5, 11.5));
        break;
    case 10: // add to favourites
        paintHeart(p, QPointF(7, 8), 12);
        plus(p, QPointF(12, 12));
        break;
    default:
        break;
    }
}

QPixmap menuPixmap(int index, qreal dpr)
{
    // At dpr 2 this is 32×32 pixels, painted in 16×16 logical units.
    QImage image = canvas(QSize(16, 16), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintMenuImage(p, index);
    // Painting must end before the image is moved into the pixmap.
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QIcon menuImage(int index)
{
    if (index < 0 || index >= menuImageCount)
        return {};
    // The index is captured by value, so the icon can be painted after this call returns.
    return sharpIcon([index](qreal dpr) { return menuPixmap(index, dpr); });
}

} // namespace artwork
