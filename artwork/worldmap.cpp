/*
 * Paints a parchment world map: aged paper, a tinted sea shaded along the coasts, a dashed
 * graticule, land in a latitude-banded colour with green meadows, inland seas, inked shores, a
 * double border, a compass and a vignette. Coastlines are lists of longitude and latitude points
 * that project maps onto an equirectangular sheet between 80° north and 60° south, and shore turns
 * each into a closed smooth path. The merged land path serves four times, as the glow's source,
 * the meadows' mask, a fill and a stroke, so the painting order in paintedWorldMap decides what
 * covers what. worldMap passes the painting through kept.
 */
#include "artwork.h"
#include "kept.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

using namespace detail;

namespace {

// A point in degrees: longitude east positive, latitude north positive.
struct LonLat
{
    float lon, lat;
};
using Coast = std::vector<LonLat>;

// Coastlines, coarse and hand-smoothed: enough for an old kitchen map, not for navigation.
const std::vector<Coast> &lands()
{
    // Each entry is one outline in order; shore joins the last point back to the first, so the
    // start is not repeated. Outlines may overlap, since the land path uses the winding rule.
    static const std::vector<Coast> coasts = {
        // North and Central America
        {{-156, 71.3},   {-140, 69.6},   {-128, 70},     {-115, 68},    {-100, 68},     {-95, 71.5},
         {-90, 69},      {-85, 69.5},    {-82, 66.5},    {-86, 66},     {-87, 64},      {-92, 62},
         {-94, 59},      {-93, 57},      {-88, 56},      {-82, 53},     {-80, 51.5},    {-79, 54.5},
         {-77, 56.5},    {-78, 60},      {-78, 62.4},    {-73, 62},     {-70, 61},      {-65, 60},
         {-61, 56},      {-57, 53},      {-56, 51.5},    {-59.5, 48},   {-64.5, 48.5},  {-65, 47},
         {-61, 45.5},    {-66, 44},      {-70, 43.5},    {-70.5, 41.8}, {-74, 40.5},    {-76, 38},
         {-75.6, 35.4},  {-78, 34},      {-81, 31.5},    {-80, 27},     {-80.5, 25.2},  {-81.5, 25.5},
         {-82.7, 28},    {-83.7, 29.9},  {-86, 30.3},    {-89.5, 30.2}, {-90, 29},      {-94, 29.7},
         {-97, 27.8},    {-97.5, 25},    {-97.5, 22},    {-96, 19},     {-94.5, 18.2},  {-91.5, 18.5},
         {-90.5, 21},    {-87, 21.5},    {-87.5, 19.5},  {-88.3, 16},   {-84, 15.8},    {-83.2, 14},
         {-83.6, 11},    {-81.7, 9},     {-79.5, 9.6},   {-77.4, 8.7},  {-80, 7.3},     {-81.5, 7.5},
         {-84.5, 9.7},   {-86, 11},      {-87.5, 13},    {-91.5, 14},   {-94.5, 16.2},  {-98, 16},
         {-102, 18},     {-105.5, 20.5}, {-105.5, 23},   {-108, 25.5},  {-112.5, 29.5}, {-114.5, 31.5},
         {-113, 29},     {-110, 24},     {-112, 24.5},   {-114, 28},    {-117, 32.5},   {-118.5, 34},
         {-120.5, 34.5}, {-122.5, 37.5}, {-124.2, 40.4}, {-124, 46},    {-124.6, 48.4}, {-123, 49},
         {-127, 51},     {-130, 54.5},   {-133, 57},     {-137, 58.5},  {-140, 59.7},   {-145, 60.3},
         {-148, 60.5},   {-151.5, 59.2}, {-154, 58},     {-157, 57},    {-162, 55},     {-164.5, 54.5},
         {-158, 58.5},   {-162, 60},     {-165, 61.2},   {-165, 62.5},  {-161, 64.5},   {-166, 64.6},
         {-168, 65.6},   {-162, 66.1},   {-164, 67.6},   {-166, 68.8},  {-162, 70}},
        // Greenland
        {{-73, 78},
         {-60, 82},
         {-35, 83},
         {-20, 82},
         {-18, 76},
         {-20, 70},
         {-26, 68},
         {-35, 65},
         {-42, 60},
         {-48, 61},
         {-52, 65},
         {-55, 70},
         {-60, 76}},
        // Arctic Canada
        {{-80, 73},
         {-73, 71.5},
         {-68, 70},
         {-62, 66.5},
         {-65, 63},
         {-71, 63},
         {-74, 65},
         {-78, 67},
         {-88, 70}},
        {{-118, 70}, {-105, 68.5}, {-101, 70}, {-104, 73}, {-115, 73}},
        {{-95, 81}, {-75, 83}, {-62, 82}, {-70, 79}, {-85, 77}, {-95, 76}},
        // Cuba and Hispaniola
        {{-85, 21.8}, {-82, 23}, {-77, 22}, {-74, 20}, {-77.7, 19.9}, {-81, 21.7}},
        {{-74.4, 18.5}, {-72, 20}, {-68.4, 18.6}, {-71, 17.7}},
        // South America
        {{-77, 8},   {-72, 12},  {-62, 11},  {-52, 5},   {-50, 0},   {-45, -2},  {-35, -6},
         {-37, -12}, {-39, -18}, {-42, -23}, {-48, -26}, {-53, -34}, {-58, -38}, {-62, -41},
         {-65, -45}, {-68, -50}, {-69, -55}, {-72, -54}, {-75, -50}, {-74, -42}, {-73, -37},
         {-71, -30}, {-70, -18}, {-76, -14}, {-80, -6},  {-81, -2},  {-80, 1},   {-78, 4}},
        // Eurasia
        {{-9, 43},     {-9, 37},     {-6, 36},      {-2, 37},     {0, 39},      {3, 42},      {3, 43.3},
         {6, 43},      {9, 44},      {10, 43.5},    {12, 42},     {16, 38},     {16.5, 40},   {18.5, 40},
         {16, 42},     {13, 45},     {15, 45},      {19, 42},     {20, 40},     {22, 37},     {24, 38},
         {23, 40},     {26, 41},     {29, 41},      {27, 37},     {30, 36},     {36, 36},     {35.8, 34},
         {34.5, 31.5}, {34.5, 29.5}, {35, 28},      {39, 21},     {43, 13},     {45, 13},     {52, 16},
         {56, 18},     {59, 22},     {56.5, 26.5},  {54, 24.2},   {51.5, 24.5}, {50, 26.5},   {48.5, 29.5},
         {50, 30.2},   {56, 27},     {58, 25.5},    {62, 25.2},   {67, 24},     {70, 21},     {73, 17},
         {77, 8},      {80, 10},     {80, 15},      {86, 20},     {90, 22},     {92, 21},     {94, 17},
         {98, 16},     {98, 10},     {101, 3},      {104, 1.3},   {103.5, 5},   {100.3, 13},  {103, 11},
         {106, 9},     {109, 12},    {108, 16},     {106, 20},    {110, 21},    {117, 23},    {121, 28},
         {122, 31},    {120, 35},    {122, 37},     {118, 38},    {121, 40},    {125, 40},    {126.5, 37.5},
         {127, 35},    {129, 35.2},  {129.5, 37.5}, {128.4, 39},  {130, 42.5},  {133, 43},    {140, 47},
         {140, 53},    {136, 55},    {141, 59},     {150, 59},    {156, 58},    {156, 51},    {160, 54},
         {162, 58},    {170, 60},    {178, 64},     {180, 66},    {180, 70},    {170, 70},    {160, 70},
         {150, 72},    {140, 72},    {130, 72},     {120, 73},    {113, 74},    {105, 77},    {100, 77},
         {95, 76},     {87, 75},     {80, 73},      {72, 72},     {68, 69},     {60, 69},     {55, 68},
         {44, 68},     {40, 66},     {34, 65},      {31, 62},     {29, 60},     {28, 59.5},   {24, 59.2},
         {23.5, 58},   {21.5, 57.5}, {21, 55.5},    {19.5, 54.4}, {14, 54},     {11, 54},     {10, 55},
         {8.5, 55},    {8.5, 53.5},  {5, 53.3},     {4, 51.5},    {2, 51},      {-1.5, 49.7}, {-4.5, 48.5},
         {-1.5, 46.5}, {-1.5, 43.5}},
        // Scandinavia
        {{5, 58.5},  {5, 61},    {7, 63},      {11, 65},     {14, 68},   {18, 70},   {24, 71},
         {28, 71},   {31, 70},   {30, 67},     {32, 65},     {30, 62},   {28, 60.5}, {23, 60},
         {21.5, 61}, {22, 64},   {25, 65.5},   {22, 66},     {18, 63},   {17, 61},   {18, 60},
         {16.5, 57}, {14, 55.5}, {12.8, 56.2}, {11.5, 58.5}, {11, 59.2}, {8, 58}},
        // British Isles and Iceland
        {{-5, 50},
         {1.5, 51},
         {1.7, 53},
         {0, 53.5},
         {-1.5, 55},
         {-2, 57},
         {-3.5, 58.6},
         {-5, 58.6},
         {-6, 57},
         {-5.5, 56},
         {-4.9, 54.8},
         {-3, 54},
         {-4.5, 53.3},
         {-4.2, 52.3},
         {-5.2, 51.7},
         {-3, 51.4},
         {-5.7, 50}},
        {{-6, 52.2}, {-6, 54}, {-7.5, 55.3}, {-10, 54.2}, {-10, 51.6}, {-8, 51.6}},
        {{-24, 64}, {-22, 66}, {-16, 66.5}, {-13.5, 65}, {-18, 63.4}},
        // Mediterranean islands
        {{12.5, 38}, {15.6, 38.2}, {15, 36.7}},
        {{8.4, 41}, {9.8, 41}, {9.6, 39}, {8.4, 39}},
        // Arctic islands of Eurasia
        {{15, 77}, {11, 79}, {17, 80.5}, {27, 80}, {20, 77}},
        {{52, 71}, {55, 74}, {60, 76.5}, {68, 77}, {57, 73}, {54, 71}},
        // Africa and Madagascar
        {{-17, 21},    {-16, 28},   {-10, 30},   {-9.8, 32},  {-6, 35.8},  {0, 35.8},     {10, 37},
         {11, 33.5},   {20, 30.5},  {30, 31.3},  {32, 31},    {34, 29},    {32.5, 29.8},  {33.5, 27},
         {35.5, 23.5}, {38, 18},    {43, 12.5},  {51, 11.8},  {51, 10},    {48, 5},       {42, -1},
         {40, -3},     {39, -7},    {40.5, -11}, {40.5, -15}, {35.5, -24}, {32.5, -28.5}, {28, -33},
         {20, -35},    {18.5, -34}, {17.5, -30}, {15, -26.5}, {11.8, -17}, {13.5, -11},   {12, -5},
         {9, -1},      {9.8, 3},    {8.5, 4.4},  {5.5, 4.2},  {2, 6.3},    {-2, 4.8},     {-7.5, 4.4},
         {-11.5, 7},   {-15, 10.8}, {-17, 14.7}},
        {{44, -25}, {47, -25}, {50, -15.5}, {49, -12}, {44, -17}},
        // Japan
        {{130, 31},
         {131, 34},
         {135, 34},
         {140, 35},
         {141, 38.5},
         {141.5, 41.5},
         {140, 41},
         {139.5, 38},
         {137, 37},
         {136, 35.7},
         {132, 35.3},
         {130, 33.5}},
        {{140, 42}, {141.5, 45.4}, {145.5, 43.4}, {143, 42}},
        // South-east Asian islands
        {{95.3, 5.6}, {98, 4}, {104, -2}, {106, -6}, {104.5, -5.8}, {101, -2.5}, {97, 2}},
        {{105.5, -6.8}, {114.5, -7.8}, {114, -8.6}, {106, -7.6}},
        {{109, 1.5},
         {110, -2},
         {114, -4},
         {116.5, -3.5},
         {118, 1},
         {119, 5},
         {117, 7},
         {115, 4.7},
         {111, 1.8}},
        {{131, -1.5},
         {135, -3.3},
         {138, -1.5},
         {145, -4.5},
         {147.5, -6},
         {150, -10.5},
         {146, -8.2},
         {143, -9},
         {138, -8.3},
         {137, -5},
         {132, -3}},
        {{120, 18.5}, {122.5, 18.4}, {122, 14}, {124, 12.8}, {126, 7}, {122, 7.5}, {121, 14}, {119.8, 16}},
        // Australia and New Zealand
        {{114, -22},     {114, -26},   {115, -34},     {118, -35}, {124, -34},   {129, -31.6},
         {134, -32.5},   {138, -35.5}, {140, -38},     {146, -39}, {150, -37.5}, {153, -32},
         {153.5, -28},   {153, -25},   {150, -22},     {146, -19}, {145.5, -15}, {143, -11},
         {141.5, -12.5}, {141, -17},   {139.5, -17.5}, {136, -15}, {137, -12},   {132, -11.3},
         {129, -15},     {126, -14},   {122, -18},     {120, -20}, {117, -20.5}},
        {{145, -40.7}, {148, -40.9}, {148, -43}, {146, -43.6}},
        {{172.7, -34.5},
         {175, -36.5},
         {178.5, -37.7},
         {176.8, -39.5},
         {175, -41.5},
         {174.5, -39},
         {173.5, -39}},
        {{172.5, -40.5}, {174.5, -41.5}, {173, -43.5}, {171, -44.5}, {169, -46.5}, {166.5, -46}, {168, -44}},
    };
    return coasts;
}

// Inland seas, painted back over the land.
const std::vector<Coast> &seas()
{
    // Filled over land and meadows, then inked with a thinner pen than the coasts.
    static const std::vector<Coast> inland = {
        {{28, 41.3},
         {28, 44},
         {30, 46},
         {33, 46},
         {36, 45.3},
         {39, 47},
         {38, 44.5},
         {41.5, 41.5},
         {36, 41.7},
         {31, 41.2}},
        {{47, 45}, {50, 46.5}, {53, 45}, {51, 41}, {54, 37}, {50, 37}, {49, 40}, {47, 43}},
    };
    return inland;
}

// The map's latitude range; points beyond it, such as the outline at 82 and 83 degrees north,
// project past the sheet's top and are cut off by the canvas.
constexpr float northEdge = 80;
constexpr float southEdge = -60;

// Equirectangular: x linear in longitude over 360 degrees, y linear in latitude over the 140
// between the edges. On a 720×560 sheet, longitude 0, latitude 0 lands at (360, 320).
QPointF project(const LonLat &at, const QSizeF &size)
{
    return {(at.lon + 180) / 360 * size.width(),
            (northEdge - at.lat) / (northEdge - southEdge) * size.height()};
}

// Closed Catmull-Rom curve through the coast points: soft, hand-drawn shores.
QPainterPath shore(const Coast &coast, const QSizeF &size)
{
    // The coast needs at least one point, since pts[0] starts the path; every table entry has
    // three or more.
    const std::size_t n = coast.size();
    std::vector<QPointF> pts;
    pts.reserve(n);
    for (const LonLat &c : coast)
        pts.push_back(project(c, size));
    QPainterPath path(pts[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbours wrap with modulo, so the first segment uses the last point as p0 and the
        // final segment ends back at pts[0].
        const QPointF &p0 = pts[(i + n - 1) % n];
        const QPointF &p1 = pts[i];
        const QPointF &p2 = pts[(i + 1) % n];
        const QPointF &p3 = pts[(i + 2) % n];
        // Uniform Catmull-Rom as cubic Bézier: each control point lies a sixth of the
        // neighbour-to-neighbour chord from its end, and the curve passes through every coast
        // point.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

void paintParchment(QPainter &p, const QSize &size)
{
    // Stains and scorched edges vary slowly: they are computed on a coarse grid and scaled up,
    // then the paper's fibre is laid over them once per logical pixel.
    constexpr int coarse = 3;
    // Two extra cells make the scaled grid cover the whole size before the copy crops it: a
    // 700-wide sheet gives 235 cells, 705 pixels once scaled.
    const QSize grid(size.width() / coarse + 2, size.height() / coarse + 2);
    QImage stains(grid, QImage::Format_RGB32);
    const auto w = static_cast<float>(size.width());
    const auto h = static_cast<float>(size.height());
    for (int gy = 0; gy < grid.height(); ++gy) {
        auto *line = reinterpret_cast<QRgb *>(stains.scanLine(gy));
        const auto fy = static_cast<float>(gy * coarse);
        for (int gx = 0; gx < grid.width(); ++gx) {
            const auto fx = static_cast<float>(gx * coarse);
            const float stain = fbm(fx * 0.012f, fy * 0.012f, 211, 4);
            // Distance from the cell to the nearest sheet border.
            const float edge = std::min(std::min(fx, w - fx), std::min(fy, h - fy));
            float burn = 0;
            // Only cells within 70 of a border burn; the ramp's far end, 38 plus 30 times a second
            // noise, wobbles so the scorched edge is ragged.
            if (edge < 70)
                burn = 1 - smoothstep(0, 38 + 30 * fbm(fx * 0.03f, fy * 0.03f, 227, 2), edge);
            // With stain 0.5 and no burn, f is 0.94 and the colour (225, 208, 171); full burn
            // lowers f by another 0.38 and blue by up to a further tenth. The min against 255
            // keeps bright stains, up to f 1.1, from overflowing.
            const float f = std::clamp(0.94f + 0.14f * (stain - 0.5f) - 0.38f * burn * burn, 0.0f, 1.1f);
            line[gx] =
                qRgb(std::min(255, static_cast<int>(240 * f)), std::min(255, static_cast<int>(222 * f)),
                     std::min(255, static_cast<int>(182 * f * (1 - 0.1f * burn))));
        }
    }
    QImage paper = stains.scaled(grid * coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .copy(QRect(QPoint(0, 0), size));
    for (int y = 0; y < paper.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(paper.scanLine(y));
        const auto fy = static_cast<float>(y);
        for (int x = 0; x < paper.width(); ++x) {
            // The fibre factor stays within a few percent of 1 and changes four times faster
            // across x than down y.
            const float fibre = 0.985f + 0.03f * valueNoise(static_cast<float>(x) * 0.6f, fy * 0.15f, 223);
            const QRgb c = line[x];
            line[x] = qRgb(std::min(255, static_cast<int>(static_cast<float>(qRed(c)) * fibre)),
                           std::min(255, static_cast<int>(static_cast<float>(qGreen(c)) * fibre)),
                           std::min(255, static_cast<int>(static_cast<float>(qBlue(c)) * fibre)));
        }
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // paper has the logical size and is drawn into the logical rectangle, scaled smoothly to
    // whatever ratio the canvas has.
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), paper);
    p.restore();
}

// Green lowlands in the temperate and tropical belts, soft enough to be painted coarsely.
QImage meadows(const QPainterPath &land, const QSize &size)
{
    constexpr int coarse = 2;
    // Half resolution; the painter's scale lets blobs and the land path keep full-size
    // coordinates.
    QImage green(size / coarse, QImage::Format_ARGB32_Premultiplied);
    green.fill(Qt::transparent);
    QPainter p(&green);
    p.scale(1.0 / coarse, 1.0 / coarse);
    Random rnd(300);
    // 140 blobs from a fixed seed, centred between 15 and 80 percent of the height; each 80-point
    // fill square contains even the largest, 34-point gradient.
    for (int i = 0; i < 140; ++i) {
        const QPointF at(rnd.uniform(0, size.width()),
                         rnd.uniform(size.height() * 0.15, size.height() * 0.8));
        QRadialGradient meadow(at, rnd.uniform(14, 34));
        meadow.setColorAt(0, QColor(120, 150, 80, 70));
        meadow.setColorAt(1, QColor(120, 150, 80, 0));
        p.fillRect(QRectF(at.x() - 40, at.y() - 40, 80, 80), meadow);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // DestinationIn with opaque black keeps green only where land is painted and erases every blob
    // over the sea; antialiasing softens the cut at the shore.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillPath(land, Qt::black);
    p.end();
    return green;
}

// Soft shading of the sea along the coasts: the land blurred on a coarse grid, which costs far
// less than stroking the long coastlines with wide pens.
QImage coastalGlow(const QPainterPath &land, const QSize &size)
{
    constexpr int coarse = 4;
    // Quarter resolution keeps the three blur passes cheap.
    QImage mask(size / coarse, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / coarse, 1.0 / coarse);
    // Blurring spreads this translucent fill past the shore into the sea; the land fill painted
    // later covers the part inside.
    p.fillPath(land, QColor(50, 100, 110, 150));
    p.end();
    // Three box blurs along each axis come close to a gaussian.
    const int w = mask.width();
    const int h = mask.height();
    // One buffer, as long as the longer side, holds a row or column before it is overwritten, so
    // each average reads unblurred values.
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
    const auto blur = [&](bool horizontal) {
        constexpr int radius = 2;
        const int count = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int i = 0; i < count; ++i) {
            // Addresses pixel j of row i in horizontal passes and of column i in vertical ones.
            const auto at = [&](int j) -> QRgb & {
                return horizontal ? reinterpret_cast<QRgb *>(mask.scanLine(i))[j]
                                  : reinterpret_cast<QRgb *>(mask.scanLine(j))[i];
            };
            for (int j = 0; j < length; ++j)
                line[static_cast<std::size_t>(j)] = at(j);
            for (int j = 0; j < length; ++j) {
                int r = 0, g = 0, b = 0, a = 0;
                // A five-pixel window; indices clamp at the ends, repeating the border pixel.
                for (int k = j - radius; k <= j + radius; ++k) {
                    const QRgb c = line[static_cast<std::size_t>(std::clamp(k, 0, length - 1))];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    a += qAlpha(c);
                }
                constexpr int n = 2 * radius + 1;
                // Every channel, alpha included, is averaged alone; integer division truncates.
                at(j) = qRgba(r / n, g / n, b / n, a / n);
            }
        }
    };
    // Each pass averages five quarter-scale cells, about 20 logical points.
    for (int pass = 0; pass < 3; ++pass) {
        blur(true);
        blur(false);
    }
    return mask;
}

void paintCompass(QPainter &p, const QPointF &c, qreal r)
{
    p.save();
    p.setPen(QPen(QColor(90, 56, 26), 0.8));
    p.setBrush(QColor(246, 232, 196, 160));
    // A filled disc at 0.62 of the radius with a thin ring at 0.55 inside it.
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    for (int i = 0; i < 8; ++i) {
        // i 0 points straight up, since y grows downward, and each step turns 45 degrees; even
        // points reach the full radius, odd ones 0.6 of it.
        const qreal a = i * M_PI / 4 - M_PI / 2;
        const qreal len = i % 2 ? r * 0.6 : r;
        const QPointF tip(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
        // Base points 0.13 radius from the centre, square to the point; the two triangles share
        // the centre-to-tip edge and take a dark and a light fill.
        const QPointF left(c.x() + r * 0.13 * std::cos(a - M_PI / 2),
                           c.y() + r * 0.13 * std::sin(a - M_PI / 2));
        const QPointF right(c.x() + r * 0.13 * std::cos(a + M_PI / 2),
                            c.y() + r * 0.13 * std::sin(a + M_PI / 2));
        QPainterPath half1;
        half1.moveTo(c);
        half1.lineTo(left);
        half1.lineTo(tip);
        half1.closeSubpath();
        QPainterPath half2;
        half2.moveTo(c);
        half2.lineTo(right);
        half2.lineTo(tip);
        half2.closeSubpath();
        p.setPen(QPen(QColor(70, 40, 16), 0.7));
        // Only the north point, i 0, gets the red pair.
        p.setBrush(i == 0 ? QColor(170, 40, 30) : QColor(120, 78, 40));
        p.drawPath(half1);
        p.setBrush(i == 0 ? QColor(230, 110, 90) : QColor(236, 214, 170));
        p.drawPath(half2);
    }
    p.setBrush(palette::brass);
    p.drawEllipse(c, 2.2, 2.2);
    // The letter is fitted into a 12-point box centred on the compass, its bottom 2 points above
    // the north tip.
    const QPainterPath north = fittedText(QStringLiteral("N"), font(Face::Serif, 11, true),
                                          QRectF(c.x() - 6, c.y() - r - 14, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 40, 20));
    p.drawPath(north);
    p.restore();
}

} // namespace

namespace {

QPixmap paintedWorldMap(QSize size, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    // The parchment is painted before antialiasing is switched on; its own image draw saves and
    // restores the hint it sets.
    paintParchment(p, size);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF area(size);

    QPainterPath land;
    // Winding fill keeps overlapping outlines filled instead of letting them cancel.
    land.setFillRule(Qt::WindingFill);
    for (const Coast &coast : lands())
        land.addPath(shore(coast, area));
    QPainterPath water;
    // A separate path with the default odd-even rule, filled after the meadows so the inland seas
    // cover them.
    for (const Coast &sea : seas())
        water.addPath(shore(sea, area));

    // Sea: a faint wash, deepening along every shore.
    p.fillRect(QRectF(QPointF(0, 0), area), QColor(110, 170, 180, 46));
    // The quarter-size glow is scaled smoothly to the full area, which softens it further.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), area), coastalGlow(land, size));
    p.restore();

    // Graticule every thirty degrees.
    p.setPen(QPen(QColor(110, 80, 50, 70), 0.7, Qt::DashLine));
    // Eleven meridians from 150 west to 150 east; 180 would fall on the sheet's side edges.
    for (int lon = -150; lon <= 150; lon += 30) {
        const qreal x = project({static_cast<float>(lon), 0}, area).x();
        p.drawLine(QPointF(x, 0), QPointF(x, area.height()));
    }
    // Five parallels; −60 equals southEdge, so that line lies on the bottom edge, and 60 sits at
    // one seventh of the height.
    for (int lat = -60; lat <= 60; lat += 30) {
        const qreal y = project({0, static_cast<float>(lat)}, area).y();
        p.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }

    // The gradient spans the sheet's height, so the land colour depends on latitude, not on which
    // coast it belongs to.
    QLinearGradient ground(0, 0, 0, area.height());
    ground.setColorAt(0, QColor(206, 196, 150));
    ground.setColorAt(0.35, QColor(214, 190, 130));
    ground.setColorAt(0.55, QColor(196, 176, 110));
    ground.setColorAt(1, QColor(206, 186, 134));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    // Drawn after the graticule, so the dashed lines show only over the sea.
    p.drawPath(land);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), area), meadows(land, size));
    p.restore();
    p.setBrush(QColor(196, 210, 190));
    // Inland seas cover land and meadows; the two strokes come last so every shore is inked above
    // all fills.
    p.drawPath(water);
    p.strokePath(land, QPen(QColor(84, 52, 26), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(water, QPen(QColor(84, 52, 26), 0.9));

    // A double rule around the sheet and the compass where the map stays open.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 56, 26, 200), 1.4));
    // Half-point offsets centre the pens on pixel rows; the two rules sit 6.5 and 10.5 from each
    // side.
    p.drawRect(QRectF(6.5, 6.5, area.width() - 13, area.height() - 13));
    p.setPen(QPen(QColor(90, 56, 26, 150), 0.7));
    p.drawRect(QRectF(10.5, 10.5, area.width() - 21, area.height() - 21));
    // The compass has fixed logical coordinates, independent of size.
    paintCompass(p, QPointF(130, 466), 30);
    // The vignette is last, darkening the border and compass too.
    paintVignette(p, QRectF(QPointF(0, 0), area), 0.3);
    p.end();
    return toPixmap(std::move(image));
}

} // namespace

QPixmap worldMap(QSize size, qreal dpr)
{
    // The key is the same string for every size; size and ratio are passed alongside it.
    return kept(u"world map"_s, size, dpr, [&] { return paintedWorldMap(size, dpr); });
}

} // namespace artwork
