#include "favourites.h"
#include "painting.h"

#include <QPainter>

namespace artwork {

using namespace detail;

namespace {

QPixmap removeRecipePixmap(qreal dpr)
{
    QImage image = canvas(QSize(16, 16), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The same recipe note as the image of adding calories or portions.
    QPainterPath sheet;
    sheet.moveTo(1.5, 1.5);
    sheet.lineTo(7.5, 1.5);
    sheet.lineTo(11.5, 5.5);
    sheet.lineTo(11.5, 13.5);
    sheet.lineTo(1.5, 13.5);
    sheet.closeSubpath();
    p.setPen(QPen(palette::outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(252, 248, 236));
    p.drawPath(sheet);
    p.setPen(QPen(QColor(120, 100, 80), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(3.5, 6.5 + i * 2), QPointF(9, 6.5 + i * 2));
    // A red badge with a white cross in the corner.
    p.setPen(QPen(QColor(120, 24, 16), 1));
    p.setBrush(QColor(200, 44, 32));
    p.drawEllipse(QRectF(8, 8, 7.5, 7.5));
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.3, 10.3), QPointF(13.2, 13.2));
    p.drawLine(QPointF(13.2, 10.3), QPointF(10.3, 13.2));
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QIcon removeRecipeImage()
{
    return sharpIcon(removeRecipePixmap);
}

} // namespace artwork
