#pragma once

// Helpers shared by the artwork's painters: canvases at a device-pixel ratio, seeded noise,
// the palette and the suite's lettering.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

class QPainter;

namespace artwork::detail {

// A transparent ARGB image of the given logical size at the given ratio; painters on it work in
// logical coordinates.
QImage canvas(QSize logical, qreal dpr);
QPixmap toPixmap(QImage &&image);
// An icon made by make() when it is first drawn or measured.
QIcon paintedIcon(std::function<QIcon()> make);
// An icon with the picture painted at 1x and at 2x, when first drawn.
QIcon sharpIcon(const std::function<QPixmap(qreal dpr)> &paint);

// Deterministic noise from fixed seeds: the same seed and point give the same value everywhere.
inline std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Smooth value noise, 0..1, with a lattice step of 1.
inline float valueNoise(float x, float y, std::uint32_t seed)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    constexpr float unit = 1.0f / 16777216.0f;
    const float a = static_cast<float>(hash(ix, iy, seed) >> 8) * unit;
    const float b = static_cast<float>(hash(ix + 1, iy, seed) >> 8) * unit;
    const float c = static_cast<float>(hash(ix, iy + 1, seed) >> 8) * unit;
    const float d = static_cast<float>(hash(ix + 1, iy + 1, seed) >> 8) * unit;
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, std::uint32_t seed, int octaves);

// A small seeded generator for placing things (knots, stars, stains) reproducibly.
class Random
{
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    std::uint32_t next();
    double uniform(double low, double high);
    int between(int low, int high); // inclusive

private:
    std::uint32_t state_;
};

inline float smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
QColor mix(const QColor &a, const QColor &b, qreal t);
QColor shade(const QColor &c, qreal factor); // factor < 1 darkens, > 1 lightens

namespace palette {
inline const QColor ink{59, 35, 20};
inline const QColor cream{248, 236, 210};
inline const QColor parchment{236, 218, 176};
inline const QColor walnut{74, 42, 22};
inline const QColor walnutLight{122, 74, 40};
inline const QColor honey{201, 142, 82};
inline const QColor copper{184, 105, 58};
inline const QColor copperLight{236, 168, 110};
inline const QColor brass{212, 166, 64};
inline const QColor brassLight{248, 222, 130};
inline const QColor brassDark{128, 92, 24};
inline const QColor tomato{184, 56, 42};
inline const QColor herb{94, 140, 58};
inline const QColor outline{40, 24, 12};
} // namespace palette

// The suite's type faces, chosen because they carry every Bulgarian letter.
enum class Face { Rounded, Serif, Sans };
QFont font(Face face, qreal pixelSize, bool bold);

// Text as an outline, centred vertically in box (left-aligned or centred across it) and squeezed,
// narrower first and then smaller, until it fits. Paths let the painters emboss, outline and
// shadow the lettering at any ratio.
QPainterPath fittedText(const QString &text, QFont font, const QRectF &box,
                        Qt::Alignment align = Qt::AlignHCenter);

// Wood: planks of grained boards with knots, computed pixel by pixel.
struct WoodStyle
{
    std::uint32_t seed = 1;
    QColor light{214, 156, 94};
    QColor dark{118, 64, 30};
    qreal plankHeight = 48;   // mean height of a plank; 0 means one board without grooves
    qreal grainSpacing = 7.0; // distance between growth rings
    int knotsPerBoard = 1;
    bool vertical = false; // planks and grain running up and down
};
// Wood over a whole image at the image's ratio (planks run across; vertical is ignored).
void fillWithWood(QImage &image, const WoodStyle &style);
// Wood at the painter's ratio, drawn into area (logical coordinates).
void paintWood(QPainter &p, const QRect &area, const WoodStyle &style);

// A soft darkening towards the edges of area.
void paintVignette(QPainter &p, const QRectF &area, qreal strength);

} // namespace artwork::detail
