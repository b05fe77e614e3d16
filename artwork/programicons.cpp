/*
 * Paints each program's emblem (a pot, a book or a card) with QPainter in a 64 x 64 unit box, and
 * builds the program icons and the oval logo around it. The pixels argument carries the emblem's
 * on-screen size down to the private painters, which thicken outlines and drop details such as
 * steam, dots, gilt frames and written lines below set sizes. programIcon renders the emblem into
 * nine square images, scaling the painter so the unit box fills each one. logo draws a parchment
 * medallion with herb sprigs and scales the emblem into its middle. paintProgramEmblem saves and
 * restores the painter, so callers keep their own pen, brush and transform.
 */
#include "programicons.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {

using namespace detail;

namespace {

// The width is in emblem units, and the box is scaled by pixels / 64, so the on-screen width is
// the result times pixels / 64. At 16 px it gives 3.6 units, which is 0.9 px on screen. From 32 px
// upwards the 1.8 floor wins, so at 256 px the line is 7.2 px wide.
qreal outlineWidth(qreal pixels)
{
    return std::max(1.8, 64.0 / pixels * 0.9);
}

// A red enamelled pot with a white rim, a wooden spoon and, when large enough, steam.
void paintPot(QPainter &p, qreal pixels)
{
    const qreal line = outlineWidth(pixels);
    const QPen outline(palette::outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Steam only from 32 px up: three wisps at x 22, 32 and 42, rising from y 20 to y 3. They are
    // drawn first, behind everything else.
    if (pixels >= 32) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath wisp;
            const qreal x = 22 + i * 10;
            wisp.moveTo(x, 20);
            wisp.cubicTo(x - 5, 15, x + 5, 10, x, 3);
            p.setPen(QPen(QColor(200, 190, 180, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wisp);
        }
    }
    // Wooden spoon leaning out of the pot.
    p.save();
    p.translate(44, 28);
    p.rotate(30);
    p.setPen(outline);
    p.setBrush(QColor(214, 160, 96));
    p.drawRoundedRect(QRectF(-2.5, -26, 5, 30), 2.5, 2.5);
    p.drawEllipse(QRectF(-6, -34, 12, 14));
    p.restore();

    const QRectF body(9, 27, 46, 30);
    p.setPen(outline);
    p.setBrush(QColor(70, 60, 60));
    // The handles are drawn before the body, so the body, which starts at x 9, covers their inner
    // ends.
    p.drawRoundedRect(QRectF(2, 31, 10, 6), 3, 3);
    p.drawRoundedRect(QRectF(52, 31, 10, 6), 3, 3);
    QLinearGradient enamel(body.topLeft(), body.topRight());
    enamel.setColorAt(0, QColor(236, 104, 76));
    enamel.setColorAt(0.35, QColor(204, 52, 36));
    enamel.setColorAt(1, QColor(120, 24, 16));
    // The sides taper 2 units inwards, and the quadratic curves round the two bottom corners with
    // a radius of about 6 units.
    QPainterPath pot;
    pot.moveTo(body.topLeft());
    pot.lineTo(body.topRight());
    pot.lineTo(body.right() - 2, body.bottom() - 6);
    pot.quadTo(body.right() - 3, body.bottom(), body.right() - 9, body.bottom());
    pot.lineTo(body.left() + 9, body.bottom());
    pot.quadTo(body.left() + 3, body.bottom(), body.left() + 2, body.bottom() - 6);
    pot.closeSubpath();
    p.setBrush(enamel);
    p.drawPath(pot);
    // The white dots and the highlight stroke are left out below 24 px, where they would blur into
    // the enamel.
    if (pixels >= 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        for (const QPointF &dot : {QPointF(18, 40), QPointF(28, 47), QPointF(38, 40), QPointF(47, 47)})
            p.drawEllipse(dot, 2.3, 2.3);
        p.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 33), QPointF(15, 49));
    }
    // The rim (y 24 to 30) goes on last, over the body's top edge at y 27, so the join between
    // them is hidden.
    p.setPen(outline);
    p.setBrush(QColor(248, 242, 230));
    p.drawRoundedRect(QRectF(6, 24, 52, 6), 3, 3);
}

// A leather-bound recipe book with a gilt label and a golden pen across it.
void paintBook(QPainter &p, qreal pixels)
{
    const qreal line = outlineWidth(pixels);
    const QPen outline(palette::outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The pages sit 6 units right of and 4 units below the cover, so they show along its right
    // edge (56 against 52) and its bottom edge (58 against 56).
    p.setPen(outline);
    p.setBrush(QColor(250, 244, 228)); // pages
    p.drawRoundedRect(QRectF(14, 10, 42, 48), 3, 3);
    QLinearGradient leather(8, 0, 52, 0);
    leather.setColorAt(0, QColor(90, 24, 20));
    leather.setColorAt(0.15, QColor(150, 40, 32));
    leather.setColorAt(1, QColor(110, 28, 22));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(8, 6, 44, 50), 3, 3);
    p.setPen(QPen(QColor(60, 14, 10), line * 0.8));
    p.drawLine(QPointF(15, 7), QPointF(15, 55)); // spine fold
    // Detail is added by size: the gilt frame appears from 24 px and the written lines on the
    // label from 32 px.
    if (pixels >= 24) {
        p.setPen(QPen(palette::brass, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(19, 11, 29, 40), 2, 2);
    }
    p.setPen(QPen(palette::brassDark, line * 0.7));
    p.setBrush(QColor(248, 236, 200));
    p.drawRoundedRect(QRectF(22, 18, 23, 11), 2, 2);
    if (pixels >= 32) {
        p.setPen(QPen(QColor(120, 60, 30), 1.2));
        p.drawLine(QPointF(25, 22), QPointF(42, 22));
        p.drawLine(QPointF(25, 25.5), QPointF(38, 25.5));
    }
    // The pen, nib down to the lower left.
    p.save();
    p.translate(40, 46);
    p.rotate(45);
    QLinearGradient gold(-4, 0, 4, 0);
    gold.setColorAt(0, palette::brassLight);
    gold.setColorAt(0.5, palette::brass);
    gold.setColorAt(1, palette::brassDark);
    p.setPen(outline);
    p.setBrush(QColor(30, 30, 36));
    p.drawRoundedRect(QRectF(-4, -26, 8, 30), 3, 3);
    p.setBrush(gold);
    p.drawRect(QRectF(-4, -2, 8, 5));
    QPainterPath nib;
    nib.moveTo(-3.5, 3);
    nib.lineTo(3.5, 3);
    nib.lineTo(0, 14);
    nib.closeSubpath();
    p.drawPath(nib);
    p.restore();
}

// An index card of a recipe, lined in blue under a red rule, with a heart pinned on it.
void paintCard(QPainter &p, qreal pixels)
{
    const qreal line = outlineWidth(pixels);
    const QPen outline(palette::outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The card is turned 8 degrees anticlockwise about (32, 28). The transform is restored before
    // the heart is drawn, so the heart stays upright.
    p.save();
    p.translate(32, 28);
    p.rotate(-8);
    const QRectF card(-27, -19, 54, 38);
    p.setPen(outline);
    p.setBrush(QColor(252, 248, 236));
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(QPen(QColor(200, 50, 40), std::max(1.4, line * 0.7)));
    p.drawLine(QPointF(card.left() + 3, card.top() + 9), QPointF(card.right() - 3, card.top() + 9));
    if (pixels >= 24) {
        p.setPen(QPen(QColor(90, 130, 190), 1.2));
        // The three blue lines lie 7 units apart under the red rule. The rule is at local y -10
        // and the lines at -3, 4 and 11, inside the card's bottom edge at 19.
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(card.left() + 3, card.top() + 9 + i * 7),
                       QPointF(card.right() - 3, card.top() + 9 + i * 7));
    }
    p.restore();
    // The heart sits over the card's lower right corner.
    paintHeart(p, QPointF(44, 44), 26);
}

} // namespace

namespace detail {

// s is half the size. Two mirrored cubics run from the bottom tip at centre + s up to the dip at
// centre - 0.45 s. For size 26 that puts the tip 13 units below the centre and the dip 5.85 above
// it. The gradient's highlight is shifted up and to the left, and the pen is size / 16 wide, but
// at least 1 (1.625 for 26).
void paintHeart(QPainter &p, const QPointF &centre, qreal size)
{
    const qreal s = size / 2;
    QPainterPath heart;
    heart.moveTo(centre.x(), centre.y() + s);
    heart.cubicTo(centre.x() - s * 1.3, centre.y() + s * 0.1, centre.x() - s * 1.1, centre.y() - s * 1.05,
                  centre.x(), centre.y() - s * 0.45);
    heart.cubicTo(centre.x() + s * 1.1, centre.y() - s * 1.05, centre.x() + s * 1.3, centre.y() + s * 0.1,
                  centre.x(), centre.y() + s);
    QRadialGradient fill(centre - QPointF(s * 0.4, s * 0.45), s * 1.5);
    fill.setColorAt(0, QColor(255, 130, 120));
    fill.setColorAt(0.45, QColor(214, 30, 44));
    fill.setColorAt(1, QColor(130, 10, 24));
    p.setPen(QPen(palette::outline, std::max(1.0, size / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(heart);
}

// Antialiasing is switched on inside the save, so it is undone for the caller. A Program value not
// listed in the switch paints nothing.
void paintProgramEmblem(QPainter &p, Program program, qreal pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (program) {
    case Program::Yastovnik:
        paintPot(p, pixels);
        break;
    case Program::Goshtavnik:
        paintBook(p, pixels);
        break;
    case Program::Obichalnik:
        paintCard(p, pixels);
        break;
    }
    p.restore();
}

} // namespace detail

QIcon programIcon(Program program)
{
    // The program is captured by value, because paintedIcon calls the lambda later, when the icon
    // is first drawn or measured.
    return paintedIcon([program] {
        QIcon icon;
        // Each size gets its own painting, so the thresholds in the painters choose the detail per
        // size. The scale maps the 64-unit box onto the image: 24 px gives 0.375.
        for (int pixels : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
            QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.scale(pixels / 64.0, pixels / 64.0);
            paintProgramEmblem(p, program, pixels);
            // Painting is ended before the image is converted, so every stroke is in the pixmap.
            p.end();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    });
}

QPixmap logo(Program program, qreal dpr)
{
    const QSize size(97, 65);
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An oval parchment medallion in a brass ring, with herb sprigs around the emblem.
    const QRectF oval(1.5, 1.5, 94, 62);
    QRadialGradient parchment(oval.center() - QPointF(10, 8), 60);
    parchment.setColorAt(0, QColor(252, 244, 222));
    parchment.setColorAt(1, QColor(226, 204, 160));
    p.setPen(QPen(palette::outline, 1.2));
    p.setBrush(parchment);
    p.drawEllipse(oval);
    QLinearGradient ring(oval.topLeft(), oval.bottomRight());
    ring.setColorAt(0, palette::brassLight);
    ring.setColorAt(0.5, palette::brass);
    ring.setColorAt(1, palette::brassDark);
    p.setPen(QPen(QBrush(ring), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(2.2, 2.2, -2.2, -2.2));
    p.setPen(QPen(QColor(120, 80, 30, 160), 0.6));
    p.drawEllipse(oval.adjusted(4.6, 4.6, -4.6, -4.6));
    // Five leaves on each side climb from y 50 to y 20 in steps of 7.5. They sit 26 to 29.2 units
    // out from the centre line and turn outwards by 20 to 68 degrees.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
            const QPointF at(48.5 + side * (26 + i * 0.8), 50 - i * 7.5);
            p.save();
            p.translate(at);
            p.rotate(side * (20 + i * 12));
            QLinearGradient leaf(0, -5, 0, 5);
            leaf.setColorAt(0, QColor(130, 176, 80));
            leaf.setColorAt(1, QColor(70, 110, 40));
            p.setPen(QPen(QColor(40, 70, 20), 0.6));
            p.setBrush(leaf);
            p.drawEllipse(QRectF(-2.4, -5.5, 4.8, 11));
            p.restore();
        }
    }
    // The 48-unit square is centred on the oval's centre (48.5, 32.5), with its top left at (24.5,
    // 8.5). The emblem is then scaled by 0.75. pixels is 48 × dpr, so the line widths follow the
    // device pixels: 96 at 2x.
    p.translate(48.5 - 24, 32.5 - 24);
    p.scale(48 / 64.0, 48 / 64.0);
    paintProgramEmblem(p, program, 48 * dpr);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace artwork
