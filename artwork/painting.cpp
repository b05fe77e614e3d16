/*
 * Shared drawing helpers: transparent high-DPI canvases, icons built on first use, a repeatable
 * xorshift random generator and layered noise, colour blending, fonts, fitting text to a box as a
 * path, and a vignette. The icon path runs sharpIcon → paintedIcon → PaintedIconEngine. The engine
 * calls the factory on its first paint or query and then reuses the cached QIcon.
 */
#include "painting.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace artwork::detail {

QImage canvas(QSize logical, qreal dpr)
{
    // QSize times a ratio rounds, so 16×16 at 1.5 gives 24×24. The fill matters because a new
    // QImage's pixels are uninitialised.
    QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// An icon whose pictures are painted when it is first drawn or measured, not when it is made:
// the menus and choosers of windows that are never opened cost nothing.
class PaintedIconEngine final : public QIconEngine
{
public:
    explicit PaintedIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes come in device pixels here: the icon asked is told not to scale them again.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Turns the device-pixel size back into a logical size at the given scale: 32×32 at scale
        // 2 asks for 16×16 at 2.
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The copy carries the factory and any cached icon, so cloning a used engine does not paint
    // again.
    QIconEngine *clone() const override { return new PaintedIconEngine(*this); }
    QString key() const override { return u"painted"_s; }

private:
    // Builds the icon on first use. If the factory yields a null icon, it is called again on every
    // later use.
    QIcon &icon()
    {
        if (m_icon.isNull())
            m_icon = m_make();
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

QIcon paintedIcon(std::function<QIcon()> make)
{
    return QIcon(new PaintedIconEngine(std::move(make)));
}

QIcon sharpIcon(const std::function<QPixmap(qreal dpr)> &paint)
{
    // Pixmaps at ratios 1 and 2 are added. QIcon serves other ratios from these two.
    return paintedIcon([paint] {
        QIcon icon;
        icon.addPixmap(paint(1));
        icon.addPixmap(paint(2));
        return icon;
    });
}

QPixmap toPixmap(QImage &&image)
{
    return QPixmap::fromImage(std::move(image));
}

// Sums octaves of valueNoise. Each octave raises the frequency by 2.03 and halves the weight, and
// its seed is offset by 101 so the layers differ. Dividing by the total weight keeps the result in
// valueNoise's range: with three octaves the weights 0.5, 0.25 and 0.125 sum to 0.875.
float fbm(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0;
    float amplitude = 0.5f;
    float norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

std::uint32_t Random::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Random::uniform(double low, double high)
{
    // Dividing by 2³² maps the 32-bit value into [0, 1), so the result can reach low but never
    // high.
    return low + (high - low) * (static_cast<double>(next()) / 4294967296.0);
}

int Random::between(int low, int high)
{
    // Both ends are included: between(1, 6) returns 1 + next() % 6.
    return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
}

// Linear blend of each channel, alpha included: t = 0 gives a and t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Factors up to 1 blend from black, so 0.6 keeps 60% of each channel. Larger factors move toward
// white by factor−1, capped at 1: 1.25 goes a quarter of the way. The colour's own alpha is kept
// either way.
QColor shade(const QColor &c, qreal factor)
{
    if (factor <= 1)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), std::min<qreal>(factor - 1, 1));
}

QFont font(Face face, qreal pixelSize, bool bold)
{
    // Indexed by the Face value, so this list must follow the order of Face's enumerators.
    static const QString families[] = {u"Comfortaa"_s, u"DejaVu Serif"_s, u"DejaVu Sans"_s};
    QFont f(families[static_cast<int>(face)]);
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Returns the text as a path fitted into the box. It is first sized so 1.45 cap heights fit the
// box height. If still too wide, it is squeezed horizontally down to 80%, and then shrunk as a
// whole. It is left-aligned when align has AlignLeft and centred otherwise.
QPainterPath fittedText(const QString &text, QFont font, const QRectF &box, Qt::Alignment align)
{
    // Outlines come from a large reference size and are scaled, so fractional sizes stay exact.
    constexpr qreal reference = 100;
    const qreal wanted = font.pixelSize();
    font.setPixelSize(static_cast<int>(reference));
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal advance = metrics.horizontalAdvance(text);
    const qreal capHeight = metrics.capHeight();
    const qreal xHeight = metrics.xHeight();

    // With box height 16 and a cap height of 70 at the reference size, the limit is 1600/101.5 ≈
    // 15.8.
    qreal size = std::min(wanted, box.height() * reference / (capHeight * 1.45));
    qreal squeeze = 1;
    const qreal width = advance * size / reference;
    // If the text is 150 units wide in a 100-unit box, squeeze stops at 0.8 (120 units). The size
    // is then scaled by 100/120, so 150 × 0.833 × 0.8 = 100 fits exactly.
    if (width > box.width()) {
        squeeze = std::max(0.8, box.width() / width);
        if (width * squeeze > box.width())
            size *= box.width() / (width * squeeze);
    }
    const qreal scale = size / reference;
    // Puts the midpoint of the cap and x heights on the box's centre line.
    const qreal baseline = box.center().y() + (capHeight + xHeight) / 4 * scale;
    QTransform t;
    const qreal left = align & Qt::AlignLeft ? box.left() : box.center().x() - advance * scale * squeeze / 2;
    t.translate(left, baseline);
    t.scale(scale * squeeze, scale);
    return t.map(path);
}

// Darkens the edges of an area. The gradient stays clear out to 55% of its radius, then darkens to
// alpha strength×255. The squash transform stretches it into an ellipse matching the area. Because
// the radius is 0.72 of the width, the corners (at about 0.707) fall just inside it and get nearly
// full strength.
void paintVignette(QPainter &p, const QRectF &area, qreal strength)
{
    p.save();
    const qreal radius = area.width() * 0.72;
    QRadialGradient g(area.center(), radius);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(20, 8, 0, qRound(255 * strength)));
    QTransform squash;
    squash.translate(area.center().x(), area.center().y());
    squash.scale(1, area.height() / area.width());
    squash.translate(-area.center().x(), -area.center().y());
    QBrush brush(g);
    brush.setTransform(squash);
    p.fillRect(area, brush);
    p.restore();
}

} // namespace artwork::detail
