#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// Every cursor is outlined in near-black and then in cream, so it reads on dark wood and on
// white fields alike.
const QColor ink(24, 14, 6);

// A small arrow tip at the hot spot for the cursors whose picture points nowhere by itself.
void pointer(QPainter &p)
{
    QPainterPath tip;
    tip.moveTo(0.5, 0.5);
    tip.lineTo(0.5, 11);
    tip.lineTo(3.3, 8.4);
    tip.lineTo(5.6, 12.6);
    tip.lineTo(7.4, 11.7);
    tip.lineTo(5.2, 7.6);
    tip.lineTo(9, 7.4);
    tip.closeSubpath();
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(252, 246, 232));
    p.drawPath(tip);
}

void paintBurn(QPainter &p)
{
    pointer(p);
    const QRectF body(11, 16, 17, 12);
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 56, 56));
    p.drawRoundedRect(QRectF(7.5, 18, 5, 3), 1.4, 1.4);
    p.drawRoundedRect(QRectF(26.5, 18, 5, 3), 1.4, 1.4);
    QLinearGradient enamel(body.topLeft(), body.topRight());
    enamel.setColorAt(0, QColor(240, 110, 80));
    enamel.setColorAt(0.4, QColor(204, 52, 36));
    enamel.setColorAt(1, QColor(120, 24, 16));
    p.setBrush(enamel);
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(QColor(248, 242, 230));
    p.drawRoundedRect(QRectF(10, 14.5, 19, 3), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(15.5, 22.5), 1.2, 1.2);
    p.drawEllipse(QPointF(20, 25), 1.2, 1.2);
    p.drawEllipse(QPointF(24, 22), 1.2, 1.2);
    // Steam.
    p.setPen(QPen(QColor(120, 120, 130), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {16.0, 20.0, 24.0}) {
        QPainterPath wisp;
        wisp.moveTo(x, 13);
        wisp.cubicTo(x - 2, 11, x + 2, 9, x, 6.5);
        p.drawPath(wisp);
    }
}

void apple(QPainter &p, const QPointF &c, qreal r)
{
    QRadialGradient skin(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    skin.setColorAt(0, QColor(214, 246, 140));
    skin.setColorAt(0.5, QColor(120, 190, 50));
    skin.setColorAt(1, QColor(50, 110, 20));
    QPainterPath body;
    body.moveTo(c.x(), c.y() - r * 0.7);
    body.cubicTo(c.x() + r * 0.9, c.y() - r * 1.2, c.x() + r * 1.3, c.y() + r * 0.2, c.x() + r * 0.5,
                 c.y() + r);
    body.quadTo(c.x(), c.y() + r * 1.15, c.x() - r * 0.5, c.y() + r);
    body.cubicTo(c.x() - r * 1.3, c.y() + r * 0.2, c.x() - r * 0.9, c.y() - r * 1.2, c.x(), c.y() - r * 0.7);
    p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    p.drawPath(body);
    p.setPen(QPen(QColor(90, 56, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.65), QPointF(c.x() + r * 0.15, c.y() - r * 1.15));
    QPainterPath leaf;
    leaf.moveTo(c.x() + r * 0.15, c.y() - r * 0.95);
    leaf.quadTo(c.x() + r * 0.6, c.y() - r * 1.5, c.x() + r * 0.95, c.y() - r * 1.05);
    leaf.quadTo(c.x() + r * 0.5, c.y() - r * 0.75, c.x() + r * 0.15, c.y() - r * 0.95);
    p.setPen(QPen(ink, 0.7));
    p.setBrush(QColor(70, 150, 40));
    p.drawPath(leaf);
}

void paintPro(QPainter &p)
{
    pointer(p);
    apple(p, QPointF(23, 21), 6.5);
    apple(p, QPointF(14, 23), 6.5);
}

QLinearGradient goldAcross(qreal halfWidth)
{
    QLinearGradient gold(-halfWidth, 0, halfWidth, 0);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.45, QColor(226, 178, 60));
    gold.setColorAt(1, QColor(140, 96, 20));
    return gold;
}

// A meat mallet laid along the diagonal, its striking head at the hot spot.
void paintMalet(QPainter &p)
{
    p.save();
    p.translate(0.8, 0.8);
    p.rotate(-45);
    const QPen edge(ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(goldAcross(2.2));
    p.drawRoundedRect(QRectF(-2.2, 10, 4.4, 26), 2, 2); // handle
    p.setBrush(goldAcross(6.5));
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(6.5, 3);
    head.lineTo(6.5, 11);
    head.lineTo(-6.5, 11);
    head.lineTo(-6.5, 3);
    head.closeSubpath();
    p.drawPath(head);
    // The serrated striking face.
    p.setPen(QPen(QColor(110, 76, 14), 0.7));
    for (qreal x = -4.5; x <= 4.5; x += 3)
        p.drawLine(QPointF(x, 4), QPointF(x, 9.6));
    p.setPen(edge);
    p.setBrush(QColor(120, 60, 20));
    p.drawEllipse(QPointF(0, 33), 1.2, 1.2);
    p.restore();
}

// A fountain pen with its nib at the hot spot.
void paintPen(QPainter &p)
{
    p.save();
    p.translate(0.8, 0.8);
    p.rotate(-45);
    const QPen edge(ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(3.4, 8);
    nib.lineTo(-3.4, 8);
    nib.closeSubpath();
    p.setBrush(QColor(236, 226, 200));
    p.drawPath(nib);
    p.setPen(QPen(ink, 0.7));
    p.drawLine(QPointF(0, 2), QPointF(0, 6.5));
    p.setPen(edge);
    p.setBrush(goldAcross(3.6));
    p.drawRoundedRect(QRectF(-3.6, 8, 7.2, 24), 3, 3);
    p.setBrush(QColor(130, 30, 24));
    p.drawRect(QRectF(-3.6, 14, 7.2, 3));
    p.drawRect(QRectF(-3.6, 28, 7.2, 2.5));
    p.restore();
}

} // namespace

QPixmap cursorPicture(const QString &name, qreal dpr)
{
    QImage image = canvas(QSize(32, 32), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == u"Burn"_s)
        paintBurn(p);
    else if (name == u"Pro"_s)
        paintPro(p);
    else if (name == u"Malet"_s)
        paintMalet(p);
    else if (name == u"Pen"_s)
        paintPen(p);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace artwork
