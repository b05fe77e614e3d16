#include "recipeactions.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

using namespace detail;

namespace {

// An index card of a recipe box: cream, a red rule under its heading, a few written lines.
void recipeCard(QPainter &p)
{
    const QRectF card(1.5, 2.5, 11, 11);
    p.setPen(QPen(palette::outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette::cream);
    p.drawRoundedRect(card, 1.2, 1.2);
    p.setPen(QPen(palette::tomato, 0.9));
    p.drawLine(QPointF(3, 5.5), QPointF(11, 5.5));
    p.setPen(QPen(QColor(120, 100, 80), 0.9));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(3, 7.7 + i * 2), QPointF(i == 2 ? 7.5 : 11, 7.7 + i * 2));
}

// A yellow pencil lying from the lower left to the upper right, writing at its lower end.
void pencil(QPainter &p)
{
    p.save();
    p.translate(9.8, 11.2);
    p.rotate(-45);
    QLinearGradient body(0, -1.6, 0, 1.6);
    body.setColorAt(0, palette::brassLight);
    body.setColorAt(1, QColor(214, 150, 30));
    p.setPen(QPen(palette::outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawRect(QRectF(-1, -1.6, 8, 3.2)); // the painted wood
    p.setBrush(QColor(226, 120, 130));
    p.drawRect(QRectF(7, -1.6, 1.8, 3.2)); // the eraser
    QPainterPath tip;
    tip.moveTo(-1, -1.6);
    tip.lineTo(-4.4, 0);
    tip.lineTo(-1, 1.6);
    tip.closeSubpath();
    p.setBrush(QColor(240, 210, 170));
    p.drawPath(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::outline);
    p.drawEllipse(QPointF(-3.9, 0), 0.7, 0.7); // the lead
    p.restore();
}

void redCross(QPainter &p)
{
    const QPointF centre(11.5, 11.5);
    p.setPen(QPen(shade(palette::tomato, 0.55), 1));
    p.setBrush(palette::tomato);
    p.drawEllipse(centre, 4, 4);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-1.7, -1.7), centre + QPointF(1.7, 1.7));
    p.drawLine(centre + QPointF(1.7, -1.7), centre + QPointF(-1.7, 1.7));
}

QPixmap actionPixmap(RecipeAction action, qreal dpr)
{
    QImage image = canvas(QSize(16, 16), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    recipeCard(p);
    if (action == RecipeAction::Change)
        pencil(p);
    else
        redCross(p);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QIcon recipeActionImage(RecipeAction action)
{
    return sharpIcon([action](qreal dpr) { return actionPixmap(action, dpr); });
}

} // namespace artwork
