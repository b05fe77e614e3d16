#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {

using namespace detail;

namespace {

const QPen outline(palette::outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// An envelope closed with a red wax seal.
void paintMail(QPainter &p)
{
    const QRectF env(2.5, 8.5, 28, 18);
    QLinearGradient paper(env.topLeft(), env.bottomLeft());
    paper.setColorAt(0, QColor(252, 246, 230));
    paper.setColorAt(1, QColor(226, 210, 176));
    p.setPen(outline);
    p.setBrush(paper);
    p.drawRect(env);
    QPainterPath flap;
    flap.moveTo(env.topLeft());
    flap.lineTo(env.center().x(), env.top() + 11);
    flap.lineTo(env.topRight());
    p.setBrush(QColor(240, 228, 200));
    p.drawPath(flap);
    p.setPen(QPen(QColor(140, 120, 90), 0.8));
    p.drawLine(env.bottomLeft(), QPointF(env.left() + 11, env.top() + 9));
    p.drawLine(env.bottomRight(), QPointF(env.right() - 11, env.top() + 9));
    QRadialGradient wax(QPointF(15, 18), 5);
    wax.setColorAt(0, QColor(236, 80, 64));
    wax.setColorAt(1, QColor(140, 20, 16));
    p.setPen(QPen(QColor(90, 10, 6), 0.8));
    p.setBrush(wax);
    p.drawEllipse(QPointF(16.5, 19.5), 4, 4);
}

// A globe with meridians, in sea blue and meadow green.
void paintWeb(QPainter &p)
{
    const QPointF c(16.5, 16.5);
    const qreal r = 14;
    QRadialGradient sea(c - QPointF(5, 5), r * 1.5);
    sea.setColorAt(0, QColor(150, 206, 240));
    sea.setColorAt(1, QColor(30, 90, 160));
    p.setPen(outline);
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 160, 70));
    QPainterPath land;
    land.moveTo(6, 8);
    land.cubicTo(12, 4, 18, 6, 17, 11);
    land.cubicTo(15, 15, 11, 13, 10, 18);
    land.cubicTo(8, 22, 4, 18, 6, 8);
    land.moveTo(20, 16);
    land.cubicTo(26, 14, 30, 18, 27, 24);
    land.cubicTo(24, 29, 20, 26, 21, 22);
    land.closeSubpath();
    p.drawPath(land);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawArc(QRectF(c.x() - r, c.y() - r * 0.9, r * 2, r * 0.9), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() - r, c.y(), r * 2, r * 0.9), 20 * 16, 140 * 16);
    p.setPen(outline);
    p.drawEllipse(c, r, r);
}

// Three stacked discs: a store of recipes.
void paintDatabase(QPainter &p)
{
    for (int i = 2; i >= 0; --i) {
        const qreal top = 6 + i * 7.5;
        const QRectF side(5.5, top, 22, 9);
        QLinearGradient metal(side.topLeft(), side.topRight());
        metal.setColorAt(0, QColor(206, 120, 70));
        metal.setColorAt(0.4, QColor(236, 170, 110));
        metal.setColorAt(1, QColor(130, 62, 30));
        p.setPen(outline);
        p.setBrush(metal);
        QPainterPath drum;
        drum.moveTo(side.left(), side.top() + 2.5);
        drum.lineTo(side.left(), side.bottom() - 2.5);
        drum.arcTo(QRectF(side.left(), side.bottom() - 5, side.width(), 5), 180, 180);
        drum.lineTo(side.right(), side.top() + 2.5);
        drum.closeSubpath();
        p.drawPath(drum);
        p.setBrush(QColor(246, 200, 150));
        p.drawEllipse(QRectF(side.left(), side.top(), side.width(), 5));
    }
}

} // namespace

QPixmap aboutIcon(AboutIcon icon, qreal dpr)
{
    QImage image = canvas(QSize(33, 33), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case AboutIcon::Mail:
        paintMail(p);
        break;
    case AboutIcon::Web:
        paintWeb(p);
        break;
    case AboutIcon::Database:
        paintDatabase(p);
        break;
    }
    p.end();
    return toPixmap(std::move(image));
}

} // namespace artwork
