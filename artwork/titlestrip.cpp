/*
 * Paints a 21-point-high window title strip: a varnished walnut bar, a brass emblem at its left
 * end, and the title in gilt lettering with a drop shadow. titleStrip hands kept a key, the size
 * and a lambda that calls paintedTitleStrip. paintedTitleStrip fills the wood first, then lays the
 * varnish and rules, then the emblem, and the text last.
 */
#include "artwork.h"
#include "kept.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// A brass medallion with a crossed spoon and fork: the suite's mark in every title strip.
void paintEmblem(QPainter &p, const QPointF &centre, qreal radius)
{
    // The gradient's focus sits up and to the left of the centre and reaches past the rim, so the
    // disc reads as lit from the upper left.
    QRadialGradient disc(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
    disc.setColorAt(0, palette::brassLight);
    disc.setColorAt(0.5, palette::brass);
    disc.setColorAt(1, palette::brassDark);
    p.setPen(QPen(QColor(40, 22, 6), 0.8));
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(120, 84, 20, 180), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 1.6, radius - 1.6);

    const QColor metal(74, 42, 14);
    // The spoon and fork are drawn in a frame moved to the centre; save and restore keep that
    // rotation off the caller's painter.
    p.save();
    p.translate(centre);
    p.rotate(-35);
    p.setPen(QPen(metal, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -radius * 0.1), QPointF(0, radius * 0.7)); // spoon handle
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawEllipse(QPointF(0, -radius * 0.35), radius * 0.25, radius * 0.36);
    // Turning +70 after −35 leaves the fork at +35 degrees, mirroring the spoon so the two cross.
    p.rotate(70);
    p.setPen(QPen(metal, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -radius * 0.2), QPointF(0, radius * 0.7)); // fork handle
    p.setPen(QPen(metal, 0.6, Qt::SolidLine, Qt::RoundCap));
    // Three tines at −0.22, 0 and 0.22 of the radius, joined at their base by the crossbar drawn
    // next at −0.25 radius.
    for (qreal x : {-0.22, 0.0, 0.22})
        p.drawLine(QPointF(x * radius, -radius * 0.7), QPointF(x * radius, -radius * 0.25));
    p.drawLine(QPointF(-0.22 * radius, -radius * 0.25), QPointF(0.22 * radius, -radius * 0.25));
    p.restore();
}

} // namespace

namespace {

QPixmap paintedTitleStrip(int width, const QString &text, qreal dpr)
{
    constexpr int height = 21;
    const QSize size(width, height);
    QImage image = canvas(size, dpr);
    WoodStyle walnut;
    walnut.seed = 23;
    walnut.light = QColor(112, 62, 32);
    walnut.dark = QColor(58, 30, 14);
    // A plank height of zero lays one plank and one board over the whole strip, so no grooves are
    // cut; with no knots the grain runs unbroken.
    walnut.plankHeight = 0;
    walnut.grainSpacing = 4.5;
    walnut.knotsPerBoard = 0;
    fillWithWood(image, walnut);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded, varnished bar: lit along its top, falling into shadow at the bottom.
    QLinearGradient varnish(0, 0, 0, height);
    varnish.setColorAt(0, QColor(255, 214, 160, 90));
    varnish.setColorAt(0.45, QColor(255, 214, 160, 10));
    varnish.setColorAt(0.55, QColor(0, 0, 0, 0));
    varnish.setColorAt(1, QColor(20, 6, 0, 110));
    p.fillRect(QRectF(0, 0, width, height), varnish);
    p.setPen(QPen(QColor(236, 176, 110, 170), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
    p.setPen(QPen(palette::brass, 0.8));
    p.drawLine(QPointF(0, height - 2.1), QPointF(width, height - 2.1));
    p.setPen(QPen(QColor(24, 10, 2), 1));
    p.drawLine(QPointF(0, height - 0.5), QPointF(width, height - 0.5));

    // Radius 7.5 at x 11 spans x 3.5 to 18.5, clear of the text box that starts at 23.
    paintEmblem(p, QPointF(11, 10), 7.5);

    // The right end stays plain: the window's glyph buttons sit there.
    const QRectF textBox(23, 1, std::max(0, width - 23 - 44), height - 4);
    // The box is 67 points narrower than the strip and never negative: a 300-wide strip leaves 233
    // points for the title.
    const QPainterPath path = fittedText(text, font(Face::Rounded, 12.5, true), textBox, Qt::AlignLeft);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 4, 0, 170));
    // The shadow copy is filled first, nudged 0.8 right and 1 down, so the gilt path drawn over it
    // leaves only its lower right edge showing.
    p.drawPath(path.translated(0.8, 1));
    QLinearGradient gilt(0, textBox.top() + 3, 0, textBox.bottom() - 2);
    gilt.setColorAt(0, QColor(255, 244, 214));
    gilt.setColorAt(1, QColor(236, 200, 136));
    p.setBrush(gilt);
    p.drawPath(path);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QPixmap titleStrip(int width, const QString &text, qreal dpr)
{
    // The height here must stay 21 to match the constant inside paintedTitleStrip; the key carries
    // the text, so each title gets its own key.
    return kept(u"title strip "_s + text, QSize(width, 21), dpr,
                [&] { return paintedTitleStrip(width, text, dpr); });
}

} // namespace artwork
