#include "artwork.h"
#include "painting.h"

#include <QPainter>

namespace artwork {

using namespace detail;

QPixmap kitchen(QSize size, const QList<MenuLabel> &labels, qreal dpr)
{
    QImage image = canvas(size, dpr);
    paintWood(image, QRect(QPoint(0, 0), size), WoodStyle{});
    QPainter p(&image);
    for (const MenuLabel &label : labels)
        paintLabel(p, label.rect, label.text, LabelStyle::Menu);
    p.end();
    return toPixmap(image);
}

} // namespace artwork
