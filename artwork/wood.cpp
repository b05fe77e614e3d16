/*
 * Generates procedural wood grain. layPlanks splits the surface into planks across the grain and
 * boards along it, each board with optional knots; grainField turns that layout into a tone per
 * whole logical point; fillWithWood interpolates the tone at each device pixel, applies groove
 * shading and board tints, and writes colours straight into the image's scan lines. paintWood
 * wraps this for an area of any painter, optionally turned upright, and wood paints a lit,
 * vignetted sheet through kept. Throughout, "along" is the grain direction (x) and "across" is
 * perpendicular to it (y), in logical points.
 */
#include "artwork.h"
#include "kept.h"
#include "painting.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// A knot's centre, along and across, and its radius, in logical points.
struct Knot
{
    float along, across, radius;
};

struct Board
{
    float start, end; // along the grain
    // tint multiplies the whole board's colour; ringOffset shifts where its rings fall relative to
    // neighbouring boards.
    float tint, ringOffset;
    float bendSin, bendCos; // phase of the board's gentle bend
    std::vector<Knot> knots;
};

struct Plank
{
    // Planks are stored in order of increasing top, each beginning where the previous one ends.
    float top, height;
    std::vector<Board> boards;
};

std::vector<Plank> layPlanks(const WoodStyle &style, float across, float along)
{
    Random rnd(style.seed);
    std::vector<Plank> planks;
    // With planks, the first starts up to 0.6 plank heights above the edge, so the topmost seam
    // falls at a varying place.
    float top = style.plankHeight > 0 ? -static_cast<float>(rnd.uniform(0, style.plankHeight * 0.6)) : 0;
    while (top < across) {
        Plank plank;
        plank.top = top;
        // Without a plank height, one plank a point taller than the surface covers it all, which
        // also ends the loop after one pass.
        plank.height = style.plankHeight > 0 ? static_cast<float>(style.plankHeight * rnd.uniform(0.85, 1.2))
                                             : across + 1;
        float start = style.plankHeight > 0 ? -static_cast<float>(rnd.uniform(0, 380)) : 0;
        while (start < along) {
            Board board;
            board.start = start;
            // Boards run 260 to 520 points long; without planks, one board covers the whole
            // length.
            board.end = style.plankHeight > 0 ? start + static_cast<float>(rnd.uniform(260, 520)) : along + 1;
            board.tint = static_cast<float>(rnd.uniform(0.8, 1.1));
            board.ringOffset = static_cast<float>(rnd.uniform(0, 100));
            // A phase in 0..2π, stored as sine and cosine so grainField can combine it with its
            // precomputed wave without per-pixel trigonometry.
            const auto phase = static_cast<float>(rnd.uniform(0, 6.283));
            board.bendSin = std::sin(phase);
            board.bendCos = std::cos(phase);
            const int knots = rnd.between(0, style.knotsPerBoard);
            for (int k = 0; k < knots; ++k) {
                Knot knot;
                // Knots keep 30 points from the board's ends along the grain and sit within the
                // middle 40 percent of the plank across it.
                knot.along = static_cast<float>(rnd.uniform(board.start + 30, board.end - 30));
                knot.across = plank.top + plank.height * static_cast<float>(rnd.uniform(0.3, 0.7));
                knot.radius = static_cast<float>(rnd.uniform(3.0, 6.5));
                board.knots.push_back(knot);
            }
            plank.boards.push_back(board);
            start = board.end;
        }
        planks.push_back(plank);
        top += plank.height;
    }
    return planks;
}

// Linear scan for the last plank whose top is not below across; positions above the first plank
// map to index 0. The vector must hold at least one plank.
std::size_t plankAt(const std::vector<Plank> &planks, float across)
{
    std::size_t i = 0;
    while (i + 1 < planks.size() && across >= planks[i + 1].top)
        ++i;
    return i;
}

// Resumes from the index passed in, so callers walking a row pass the previous result; along must
// not decrease between calls, and each row restarts from 0.
std::size_t boardAt(const Plank &plank, float along, std::size_t from)
{
    while (from + 1 < plank.boards.size() && along >= plank.boards[from + 1].start)
        ++from;
    return from;
}

// The grain's tone (0 light .. 1 dark) at every whole logical point. Rings are several pixels
// apart, so finer ratios interpolate this field and only the grooves are drawn per device pixel.
std::vector<float> grainField(const std::vector<Plank> &planks, const WoodStyle &style, int columns, int rows)
{
    const auto spacing = static_cast<float>(style.grainSpacing);
    // What changes slowly along a plank is sampled every few points and interpolated.
    constexpr float step = 4;
    constexpr float fineStep = 2;
    // Two samples beyond columns/every let lerp read index i+1 at the last column: 102 columns at
    // step 4 give 27 samples, and x 101 reads indices 25 and 26.
    const auto samples = [columns](float every) { return static_cast<std::size_t>(columns / every) + 2; };
    std::vector<float> warp(samples(step));
    std::vector<float> patch(warp.size());
    std::vector<float> bendSin(warp.size());
    std::vector<float> bendCos(warp.size());
    std::vector<float> fibre(samples(fineStep));
    for (std::size_t i = 0; i < warp.size(); ++i) {
        // A slow wave along the plank, 0.011 radians per point, combined with each board's own
        // phase.
        bendSin[i] = std::sin(static_cast<float>(i) * step * 0.011f);
        bendCos[i] = std::cos(static_cast<float>(i) * step * 0.011f);
    }
    const auto lerp = [](const std::vector<float> &v, float at) {
        const auto i = static_cast<std::size_t>(at);
        const float f = at - static_cast<float>(i);
        return v[i] + (v[i + 1] - v[i]) * f;
    };

    std::vector<float> field(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        const auto c = static_cast<float>(y);
        const std::size_t plankIndex = plankAt(planks, c);
        const Plank &plank = planks[plankIndex];
        // The noise seed mixes the style's seed with the plank index, so each plank gets its own
        // warp, patch and fibre noise.
        const auto pseed = style.seed * 7919u + static_cast<std::uint32_t>(plankIndex) * 131u;
        for (std::size_t i = 0; i < warp.size(); ++i) {
            const float a = static_cast<float>(i) * step;
            // Warp bends the rings slowly along the grain and patch varies broad tone; fibre,
            // sampled every 2 points, adds fine streaks.
            warp[i] = fbm(a * 0.005f, c * 0.045f, pseed, 3);
            patch[i] = fbm(a * 0.008f, c * 0.02f, pseed + 17u, 2);
        }
        for (std::size_t i = 0; i < fibre.size(); ++i)
            fibre[i] = valueNoise(static_cast<float>(i) * fineStep * 0.09f, c * 1.3f, pseed + 5u);
        float *out = field.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns);
        std::size_t boardIndex = 0;
        for (int x = 0; x < columns; ++x) {
            const auto a = static_cast<float>(x);
            boardIndex = boardAt(plank, a, boardIndex);
            const Board &board = plank.boards[boardIndex];
            const float ci = a / step;
            // Angle-sum identity: sin(wave + phase) from the stored sines and cosines of each,
            // interpolated between samples.
            const float bend = lerp(bendSin, ci) * board.bendCos + lerp(bendCos, ci) * board.bendSin;
            // g is the ring coordinate: the across position displaced by 30 times the centred
            // warp, 3.5 times the bend, and the board's ring offset.
            float g = c + (lerp(warp, ci) - 0.5f) * 30.0f + bend * 3.5f + board.ringOffset;
            float knotCore = 0;
            float knotRing = 0;
            for (const Knot &k : board.knots) {
                // A knot's reach is stretched 2.6 times along the grain; beyond a squared distance
                // of 30 it has no effect.
                const float dx = (a - k.along) / (k.radius * 2.6f);
                const float dy = (c - k.across) / k.radius;
                const float d2 = dx * dx + dy * dy;
                if (d2 > 30)
                    continue;
                // Rings part around a knot: those above bend up, those below bend down.
                const float side =
                    (c - k.across) / std::sqrt((c - k.across) * (c - k.across) + k.radius * k.radius);
                g += k.radius * 2.2f * std::exp(-d2 * 0.35f) * side;
                const float ex = (a - k.along) / (k.radius * 1.25f);
                const float kd = std::sqrt(ex * ex + dy * dy);
                // Inside 1.2 of a tighter ellipse the knot's core fades in, and its own rings
                // follow a sine of that distance.
                if (kd < 1.2f) {
                    knotCore = std::max(knotCore, 1 - smoothstep(0.55f, 1.15f, kd));
                    knotRing = 0.5f + 0.5f * std::sin(kd * 17.0f);
                }
            }
            // ring is the fractional part of g/spacing: with spacing 4.5 and g 10, ring is 0.222,
            // outside the dark band, so only base tone and noise apply.
            const float ring = g / spacing - std::floor(g / spacing);
            // late rises between 0.55 and 0.9 and falls back to zero by 1.0, giving a dark band
            // near the end of each ring.
            const float late = smoothstep(0.55f, 0.9f, ring) * (1 - smoothstep(0.9f, 1.0f, ring));
            float t = 0.16f + 0.55f * late + 0.22f * (lerp(fibre, a / fineStep) - 0.5f) +
                      0.5f * (lerp(patch, ci) - 0.5f);
            // Blends t toward the knot tone, 0.85 plus up to 0.15 from its rings, by the core
            // weight.
            t += (0.85f + 0.15f * knotRing - t) * knotCore;
            out[x] = std::clamp(t, 0.0f, 1.0f);
        }
    }
    return field;
}

} // namespace

namespace detail {

void fillWithWood(QImage &image, const WoodStyle &style)
{
    const qreal dpr = image.devicePixelRatio();
    const auto inv = static_cast<float>(1 / dpr);
    const float along = static_cast<float>(image.width()) * inv;
    const float across = static_cast<float>(image.height()) * inv;
    const std::vector<Plank> planks = layPlanks(style, across, along);
    // Two spare columns and rows let the bilinear lookup read col+1 and row+1: a 200-pixel image
    // at ratio 2 spans 100 points, gets 102 columns, and its last pixel centre 99.75 reads columns
    // 99 and 100.
    const int columns = static_cast<int>(std::ceil(along)) + 2;
    const int rows = static_cast<int>(std::ceil(across)) + 2;
    const std::vector<float> field = grainField(planks, style, columns, rows);
    const float lr = style.light.redF(), lg = style.light.greenF(), lb = style.light.blueF();
    const float dr = style.dark.redF() - lr, dg = style.dark.greenF() - lg, db = style.dark.blueF() - lb;

    std::size_t plankIndex = 0;
    for (int py = 0; py < image.height(); ++py) {
        // Each device pixel is sampled at its centre, converted to logical points.
        const float c = (static_cast<float>(py) + 0.5f) * inv;
        plankIndex = plankAt(planks, c);
        const Plank &plank = planks[plankIndex];
        const float cp = c - plank.top;
        const auto row = static_cast<std::size_t>(c);
        const float fy = c - static_cast<float>(row);
        const float *upper = field.data() + row * static_cast<std::size_t>(columns);
        const float *lower = upper + columns;
        // Pixels are written as QRgb words directly, so the image needs a 32-bit-per-pixel format.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        // Reset for each row because boardAt only searches forward.
        std::size_t boardIndex = 0;
        for (int px = 0; px < image.width(); ++px) {
            const float a = (static_cast<float>(px) + 0.5f) * inv;
            boardIndex = boardAt(plank, a, boardIndex);
            const Board &board = plank.boards[boardIndex];
            const auto col = static_cast<std::size_t>(a);
            const float fx = a - static_cast<float>(col);
            const float top = upper[col] + (upper[col + 1] - upper[col]) * fx;
            const float bottom = lower[col] + (lower[col + 1] - lower[col]) * fx;
            const float t = top + (bottom - top) * fy;
            float shadeFactor = board.tint;
            if (style.plankHeight > 0) {
                // Grooves between planks and boards: a dark gap, a lit edge after it.
                const float gap = std::min(cp, a - board.start);
                if (gap < 1.1f)
                    shadeFactor *= 0.32f;
                else if (gap < 2.3f)
                    shadeFactor *= 1.14f;
                // Within 3 points of the far edges the colour darkens linearly: a distance of 1.5
                // gives 0.78 + 0.22·0.5 = 0.89.
                const float back = std::min(plank.height - cp, board.end - a);
                if (back < 3.0f)
                    shadeFactor *= 0.78f + 0.22f * back / 3.0f;
            }
            // The colour runs from light at t 0 to dark at t 1, scaled by tint and groove shading,
            // and is clamped before conversion to 0..255.
            const float r = std::clamp((lr + dr * t) * shadeFactor, 0.0f, 1.0f);
            const float g = std::clamp((lg + dg * t) * shadeFactor, 0.0f, 1.0f);
            const float b = std::clamp((lb + db * t) * shadeFactor, 0.0f, 1.0f);
            line[px] = qRgb(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
        }
    }
}

void paintWood(QPainter &p, const QRect &area, const WoodStyle &style)
{
    const qreal dpr = p.device()->devicePixelRatio();
    // A vertical style fills the transposed size and the result is turned a quarter turn, so the
    // grain runs upright in the area.
    const QSize pixels = (style.vertical ? area.size().transposed() : area.size()) * dpr;
    QImage planks(pixels, QImage::Format_RGB32);
    planks.setDevicePixelRatio(dpr);
    fillWithWood(planks, style);
    if (style.vertical)
        planks = planks.transformed(QTransform().rotate(90));
    // Set on the rotated image as well, since that is the one drawn at the area's corner.
    planks.setDevicePixelRatio(dpr);
    p.drawImage(area.topLeft(), planks);
}

} // namespace detail

namespace {

QPixmap paintedWood(QSize size, qreal dpr)
{
    QImage image = canvas(size, dpr);
    WoodStyle style;
    // Only the seed departs from the default style.
    style.seed = 11;
    fillWithWood(image, style);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Warm light falling from the upper left, as from a kitchen window.
    QRadialGradient light(QPointF(size.width() * 0.3, size.height() * 0.2), size.width() * 0.8);
    light.setColorAt(0, QColor(255, 220, 160, 40));
    light.setColorAt(1, QColor(255, 220, 160, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), light);
    paintVignette(p, QRectF(QPointF(0, 0), size), 0.45);
    return toPixmap(std::move(image));
}

} // namespace

QPixmap wood(QSize size, qreal dpr)
{
    // The key is the same string for every size; size and ratio are passed alongside it.
    return kept(u"wood"_s, size, dpr, [&] { return paintedWood(size, dpr); });
}

} // namespace artwork
