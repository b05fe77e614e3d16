/*
 * Paints an ornamental picture frame around a rectangle. A linen mat fills the rectangle itself,
 * and a walnut moulding with beads, a gilded lip and corner rosettes lies in a 9-pixel band
 * outside it. The layers go down back to front, from shadow through mat, sides, beads and lines to
 * rosettes. The painter's state is saved and restored around all of it.
 */
#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {

using namespace detail;

// The frame reaches band pixels beyond rect on every side, and its shadow a further 2 right and 3
// down, so callers need that margin free. A 100x80 rect gets a 118x98 outer edge.
void paintPictureFrame(QPainter &p, const QRect &rect)
{
    // A walnut moulding just outside the picture area and a linen mat inside it, so a picture
    // smaller than the area still sits on something.
    constexpr qreal band = 9;
    const QRectF inner = QRectF(rect);
    const QRectF outer = inner.adjusted(-band, -band, band, band);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 8, 0, 70));
    p.drawRoundedRect(outer.translated(2, 3), 3, 3);

    // The radius is 0.7 of the longer side. For 100x80 that is 70, which keeps the corners, 64
    // from the centre, inside the gradient.
    QRadialGradient mat(inner.center(), std::max(inner.width(), inner.height()) * 0.7);
    mat.setColorAt(0, QColor(246, 236, 212));
    mat.setColorAt(1, QColor(226, 208, 172));
    p.fillRect(inner, mat);
    // Six nested outlines, with alpha falling from 60 to 10, darken the mat towards the moulding.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(60, 30, 10, 60 - i * 10), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i));
    }

    // Four mitred sides, each lit from the upper left.
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
    const QPointF in[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    const QColor sideColour[4] = {QColor(150, 92, 48), QColor(96, 56, 26), QColor(74, 40, 18),
                                  QColor(128, 76, 38)};
    // Side s runs from outer corner s to s+1 and back along the inner corners, so the trapezoids
    // meet on the diagonals as mitres. In order they are top, right, bottom, left; the lighter top
    // and left colours give the upper-left light. Each gradient runs across its side, outer edge
    // to inner.
    for (int s = 0; s < 4; ++s) {
        QPainterPath side;
        side.moveTo(o[s]);
        side.lineTo(o[(s + 1) % 4]);
        side.lineTo(in[(s + 1) % 4]);
        side.lineTo(in[s]);
        side.closeSubpath();
        const QPointF mid = (o[s] + o[(s + 1) % 4]) / 2;
        const QPointF midIn = (in[s] + in[(s + 1) % 4]) / 2;
        QLinearGradient profile(mid, midIn);
        const QColor base = sideColour[s];
        profile.setColorAt(0, shade(base, 0.7));
        profile.setColorAt(0.3, shade(base, 1.25));
        profile.setColorAt(0.55, base);
        profile.setColorAt(0.75, shade(base, 0.75));
        profile.setColorAt(1, shade(base, 1.1));
        p.setPen(Qt::NoPen);
        p.setBrush(profile);
        p.drawPath(side);
    }
    // Carved beads along the moulding.
    p.setPen(Qt::NoPen);
    const QRectF beadLine = outer.adjusted(band * 0.3, band * 0.3, -band * 0.3, -band * 0.3);
    // Beads are spaced about 7 apart: count is the length over 7, rounded down, and beads sit at
    // i/count for i from 1 to count − 1. Both ends stay empty for the rosettes. On a 118-wide
    // frame the bead line is 112.6 long, so count is 16 and 15 beads are drawn.
    const auto beads = [&](QPointF from, QPointF to) {
        const qreal length = QLineF(from, to).length();
        const int count = static_cast<int>(length / 7);
        for (int i = 1; i < count; ++i) {
            const QPointF c = from + (to - from) * (static_cast<qreal>(i) / count);
            p.setBrush(QColor(40, 20, 6, 90));
            p.drawEllipse(c + QPointF(0.4, 0.5), 1.3, 1.3);
            p.setBrush(QColor(255, 220, 170, 70));
            p.drawEllipse(c, 1.0, 1.0);
        }
    };
    beads(beadLine.topLeft(), beadLine.topRight());
    beads(beadLine.topRight(), beadLine.bottomRight());
    beads(beadLine.bottomLeft(), beadLine.bottomRight());
    beads(beadLine.topLeft(), beadLine.bottomLeft());

    // A gilded lip where the frame meets the mat, and a dark line around the outside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::brass, 1.4));
    p.drawRect(inner.adjusted(-1.2, -1.2, 1.2, 1.2));
    p.setPen(QPen(QColor(255, 236, 170, 160), 0.6));
    p.drawLine(inner.topLeft() + QPointF(-1.8, -1.8), inner.topRight() + QPointF(1.8, -1.8));
    p.setPen(QPen(QColor(30, 14, 4), 1));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    // Little rosettes at the corners.
    for (const QPointF &c : {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()}) {
        // Each rosette centre moves half a band inward from its outer corner on each axis. The
        // direction depends on which side of inner the corner lies.
        const QPointF centre = c + QPointF(c.x() < inner.left() ? band / 2 : -band / 2,
                                           c.y() < inner.top() ? band / 2 : -band / 2);
        QRadialGradient rosette(centre - QPointF(1, 1), band / 2);
        rosette.setColorAt(0, palette::brassLight);
        rosette.setColorAt(0.6, palette::brass);
        rosette.setColorAt(1, palette::brassDark);
        p.setPen(QPen(QColor(60, 36, 10), 0.6));
        p.setBrush(rosette);
        p.drawEllipse(centre, band / 2 - 1, band / 2 - 1);
    }
    p.restore();
}

} // namespace artwork
