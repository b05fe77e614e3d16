/*
 * Draws text labels in four styles into a widget rectangle. paintLabel turns on antialiasing and
 * clips to the rectangle. It then draws either a caption (cream letters over two offset dark
 * copies) or an enamelled menu plaque. The vertical styles rotate the painter, so the caption is
 * laid out in a box with width and height swapped. Text becomes a path through fittedText and is
 * filled like any other shape.
 */
#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

using namespace detail;

namespace {

// Cream lettering with a soft dark shadow: reads on wood, on the kitchen and on the map alike.
void paintCaption(QPainter &p, const QRectF &box, const QString &text, Qt::Alignment align)
{
    // Font size is 95% of the box height, clamped to 12–20, and the font is requested at 80% of
    // that; fittedText may shrink it further. A box 16 high gives 15.2 and a 12.16 font.
    const qreal size = std::clamp(box.height() * 0.95, 12.0, 20.0);
    const QPainterPath path =
        fittedText(text, font(Face::Rounded, size * 0.8, true), box.adjusted(1, 0, -1, 0), align);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 14, 4, 90));
    // The farther, fainter copy and the nearer, darker copy together form a soft drop shadow.
    p.drawPath(path.translated(1.2, 1.4));
    p.setBrush(QColor(30, 14, 4, 150));
    p.drawPath(path.translated(0.6, 0.8));
    // A thin stroke of the same colour gives the letters the weight of a brush.
    p.setPen(QPen(palette::cream, 0.7));
    p.setBrush(palette::cream);
    p.drawPath(path);
}

// A small enamelled plaque with a painted border, the look of every clickable menu entry.
void paintPlaque(QPainter &p, const QRectF &rect, const QString &text)
{
    // Half-unit insets put the 1-wide pen on pixel centres. The extra unit on the right and bottom
    // leaves room for the shadow shifted by 1.
    const QRectF body = rect.adjusted(0.5, 0.5, -1.5, -1.5);
    // Corners are a quarter of the height, capped at 4, so short plaques do not turn into pills.
    const qreal radius = std::min(4.0, body.height() / 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 14, 4, 80));
    p.drawRoundedRect(body.translated(1, 1), radius, radius);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(253, 245, 226));
    fill.setColorAt(0.5, QColor(244, 228, 192));
    fill.setColorAt(1, QColor(226, 202, 156));
    p.setPen(QPen(QColor(96, 54, 26), 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, radius, radius);
    p.setPen(QPen(QColor(176, 120, 64, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1.6, 1.6, -1.6, -1.6), radius - 1, radius - 1);

    // Text is 60% of the plaque height, clamped to 8–13.
    const qreal size = std::clamp(body.height() * 0.6, 8.0, 13.0);
    const QPainterPath path = fittedText(text, font(Face::Rounded, size, true), body.adjusted(4, 0, -4, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // A white copy 0.7 units lower makes the dark letters look pressed into the enamel.
    p.drawPath(path.translated(0, 0.7));
    p.setBrush(QColor(86, 40, 18));
    p.drawPath(path);
}

} // namespace

void paintLabel(QPainter &p, const QRect &rect, const QString &text, LabelStyle style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect);
    switch (style) {
    case LabelStyle::Heading:
        paintCaption(p, rect, text, Qt::AlignLeft);
        break;
    case LabelStyle::Menu:
        paintPlaque(p, rect, text);
        break;
    case LabelStyle::Vertical:
        // QRect::bottom() is one less than top+height, hence the +1. Rotating −90° about the
        // bottom-left corner makes the text read from bottom to top.
        p.translate(rect.left(), rect.bottom() + 1);
        p.rotate(-90);
        paintCaption(p, QRectF(0, 0, rect.height(), rect.width()), text, Qt::AlignHCenter);
        break;
    case LabelStyle::VerticalDown:
        // Rotating +90° about the top-right corner makes the text read from top to bottom.
        p.translate(rect.right() + 1, rect.top());
        p.rotate(90);
        paintCaption(p, QRectF(0, 0, rect.height(), rect.width()), text, Qt::AlignHCenter);
        break;
    }
    p.restore();
}

} // namespace artwork
