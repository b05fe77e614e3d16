#include "artwork.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {

using namespace detail;

namespace {

QPixmap glyphPixmap(Glyph g, qreal dpr)
{
    const QSize size(15, 15);
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, 14, 14);
    QLinearGradient metal(body.topLeft(), body.bottomLeft());
    metal.setColorAt(0, palette::brassLight);
    metal.setColorAt(0.5, palette::brass);
    metal.setColorAt(1, QColor(150, 104, 30));
    p.setPen(QPen(QColor(44, 24, 6), 1));
    p.setBrush(metal);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(QColor(255, 250, 220, 150), 0.7));
    p.drawLine(QPointF(3, 1.6), QPointF(12, 1.6));

    const QColor ink = g == Glyph::Close ? QColor(120, 26, 12) : QColor(66, 36, 10);
    const auto draw = [&](const QColor &colour, QPointF shift) {
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        if (g == Glyph::Close) {
            p.drawLine(QPointF(4.5, 4.5) + shift, QPointF(10.5, 10.5) + shift);
            p.drawLine(QPointF(10.5, 4.5) + shift, QPointF(4.5, 10.5) + shift);
        } else {
            p.drawLine(QPointF(4.2, 10.2) + shift, QPointF(10.8, 10.2) + shift);
        }
    };
    draw(QColor(255, 240, 200, 130), QPointF(0, 0.8));
    draw(ink, QPointF(0, 0));
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QIcon glyph(Glyph g)
{
    return sharpIcon([g](qreal dpr) { return glyphPixmap(g, dpr); });
}

QPixmap pictureButton(QSize size, const QString &text, bool pressed, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(5.0, body.height() / 3);

    // A glazed terracotta tile with a walnut rim; pressed, it sinks and darkens.
    p.setPen(QPen(QColor(52, 24, 8), 1));
    p.setBrush(QColor(96, 48, 20));
    p.drawRoundedRect(body, radius, radius);
    const QRectF face = body.adjusted(1.2, 1.2, -1.2, -1.2);
    QLinearGradient glaze(face.topLeft(), face.bottomLeft());
    if (pressed) {
        glaze.setColorAt(0, QColor(120, 50, 24));
        glaze.setColorAt(0.5, QColor(150, 66, 32));
        glaze.setColorAt(1, QColor(168, 80, 40));
    } else {
        glaze.setColorAt(0, QColor(226, 132, 78));
        glaze.setColorAt(0.48, QColor(192, 96, 50));
        glaze.setColorAt(0.52, QColor(178, 84, 42));
        glaze.setColorAt(1, QColor(150, 64, 30));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(glaze);
    p.drawRoundedRect(face, radius - 1, radius - 1);
    if (!pressed) {
        QLinearGradient shine(face.topLeft(), QPointF(face.left(), face.center().y()));
        shine.setColorAt(0, QColor(255, 236, 200, 120));
        shine.setColorAt(1, QColor(255, 236, 200, 0));
        p.setBrush(shine);
        p.drawRoundedRect(face.adjusted(1, 0.5, -1, -face.height() / 2), radius - 1, radius - 1);
    } else {
        p.setPen(QPen(QColor(40, 14, 4, 140), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(0.6, 0.6, -0.6, -0.6), radius - 1, radius - 1);
    }

    const QPointF offset = pressed ? QPointF(0.6, 0.8) : QPointF(0, 0);
    const qreal textSize = std::clamp(face.height() * 0.66, 9.0, 14.0);
    const QPainterPath path =
        fittedText(text, font(Face::Rounded, textSize, true), face.adjusted(5, 0, -5, 0)).translated(offset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 20, 4, 170));
    p.drawPath(path.translated(0.7, 0.9));
    p.setBrush(pressed ? QColor(246, 224, 190) : palette::cream);
    p.drawPath(path);
    p.end();
    return toPixmap(std::move(image));
}

QPixmap verticalTab(QSize size, const QString &text, bool current, qreal dpr)
{
    QImage image = canvas(size, dpr);
    WoodStyle style;
    style.seed = current ? 31 : 37;
    style.plankHeight = 0;
    style.vertical = true;
    style.knotsPerBoard = 0;
    style.grainSpacing = 4;
    if (current) {
        style.light = QColor(236, 190, 130);
        style.dark = QColor(180, 118, 62);
    } else {
        style.light = QColor(132, 78, 40);
        style.dark = QColor(78, 42, 18);
    }
    QPainter p(&image);
    paintWood(p, QRect(QPoint(0, 0), size), style);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    // Rounded on the outer (left) side like the tab of a recipe-card box.
    QPainterPath outline;
    const qreal r = 6;
    outline.moveTo(body.topRight());
    outline.lineTo(body.left() + r, body.top());
    outline.quadTo(body.topLeft(), QPointF(body.left(), body.top() + r));
    outline.lineTo(body.left(), body.bottom() - r);
    outline.quadTo(body.bottomLeft(), QPointF(body.left() + r, body.bottom()));
    outline.lineTo(body.bottomRight());
    QPainterPath cut;
    cut.addRect(QRectF(QPointF(0, 0), size));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(cut.subtracted(outline), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QLinearGradient round(body.topLeft(), body.topRight());
    round.setColorAt(0, QColor(255, 230, 190, current ? 70 : 40));
    round.setColorAt(0.4, QColor(0, 0, 0, 0));
    round.setColorAt(1, QColor(20, 8, 0, current ? 50 : 90));
    p.fillPath(outline, round);
    p.setPen(QPen(QColor(40, 20, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (current) {
        p.setPen(QPen(palette::brass, 1));
        p.drawLine(QPointF(body.right() - 0.2, body.top() + 1),
                   QPointF(body.right() - 0.2, body.bottom() - 1));
    }
    // A stitched seam and a brass eyelet, as on a leather index tab.
    p.setPen(QPen(current ? QColor(120, 70, 30, 150) : QColor(236, 200, 150, 110), 0.8, Qt::DashLine));
    p.drawLine(QPointF(body.left() + 3, body.top() + 18), QPointF(body.left() + 3, body.bottom() - 18));
    QRadialGradient eyelet(QPointF(body.center().x() - 1, 10), 4);
    eyelet.setColorAt(0, palette::brassLight);
    eyelet.setColorAt(1, palette::brassDark);
    p.setPen(QPen(QColor(50, 30, 8), 0.7));
    p.setBrush(eyelet);
    p.drawEllipse(QPointF(body.center().x(), 10), 3.4, 3.4);
    p.setBrush(QColor(40, 20, 6));
    p.drawEllipse(QPointF(body.center().x(), 10), 1.3, 1.3);

    p.translate(0, size.height());
    p.rotate(-90);
    const QRectF box(8, 1, size.height() - 26, size.width() - 2);
    const QPainterPath path = fittedText(text, font(Face::Rounded, 13, true), box);
    p.setPen(Qt::NoPen);
    if (current) {
        p.setBrush(QColor(255, 246, 220, 160));
        p.drawPath(path.translated(0, 0.8));
        p.setBrush(QColor(86, 36, 14));
    } else {
        p.setBrush(QColor(10, 4, 0, 170));
        p.drawPath(path.translated(0.8, 0.8));
        p.setBrush(QColor(236, 214, 176));
    }
    // A hairline of the same colour gives the rounded face a little more weight.
    p.setPen(QPen(p.brush().color(), 0.35));
    p.drawPath(path);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace artwork
