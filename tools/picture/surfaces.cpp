#include "surfaces.h"

#include <QLinearGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace databuilder::picture {

namespace {

constexpr int textureWidth = 440;
constexpr int textureHeight = 330;

QImage newTexture()
{
    QImage texture(textureWidth, textureHeight, QImage::Format_RGB32);
    return texture;
}

void woodGrain(QPainter &p, Rng &rng, const QRectF &plank, const QColor &base, bool alongX)
{
    const double length = alongX ? plank.width() : plank.height();
    const double across = alongX ? plank.height() : plank.width();
    const int lines = int(across * 0.9);
    for (int i = 0; i < lines; ++i) {
        const double offset = rng.range(0, across);
        const double wave = rng.range(0.5, 3.5), phase = rng.range(0, 6.3), period = rng.range(60, 220);
        QPainterPath line;
        for (double t = -10; t <= length + 10; t += 8) {
            const double d = offset + std::sin(t / period * 6.2832 + phase) * wave;
            const QPointF pt = alongX ? QPointF(plank.left() + t, plank.top() + d)
                                      : QPointF(plank.left() + d, plank.top() + t);
            if (t <= -10)
                line.moveTo(pt);
            else
                line.lineTo(pt);
        }
        const bool dark = rng.chance(0.65);
        p.setPen(QPen(withAlpha(dark ? shade(base, -0.35) : shade(base, 0.18), rng.range(0.08, 0.3)),
                      rng.range(0.5, 1.8)));
        p.drawPath(line);
    }
    if (rng.chance(0.35)) {
        const QPointF knot(plank.left() + rng.range(0.2, 0.8) * plank.width(),
                           plank.top() + rng.range(0.2, 0.8) * plank.height());
        for (int ring = 5; ring >= 1; --ring) {
            p.setPen(QPen(withAlpha(shade(base, -0.45), 0.25), 1.0));
            p.setBrush(ring == 1 ? withAlpha(shade(base, -0.3), 0.6) : QBrush(Qt::NoBrush));
            const double r = ring * 1.8;
            p.drawEllipse(knot, alongX ? r * 2.2 : r, alongX ? r : r * 2.2);
        }
    }
}

QImage woodTexture(Rng &rng)
{
    static const QColor woods[] = {QColor(168, 116, 66), QColor(112, 72, 42), QColor(198, 158, 108),
                                   QColor(138, 122, 104), QColor(150, 92, 52)};
    const QColor base = woods[rng.below(5)];
    QImage texture = newTexture();
    QPainter p(&texture);
    p.setRenderHint(QPainter::Antialiasing);
    const bool alongX = rng.chance(0.5);
    const double plankWidth = rng.range(60, 95);
    const double extent = alongX ? textureHeight : textureWidth;
    for (double at = -rng.range(0, plankWidth); at < extent; at += plankWidth) {
        const QRectF plank =
            alongX ? QRectF(0, at, textureWidth, plankWidth) : QRectF(at, 0, plankWidth, textureHeight);
        const QColor colour = vary(base, rng, 0.12);
        QLinearGradient g(plank.topLeft(), alongX ? plank.bottomLeft() : plank.topRight());
        g.setColorAt(0, shade(colour, 0.06));
        g.setColorAt(1, shade(colour, -0.08));
        p.fillRect(plank, g);
        woodGrain(p, rng, plank, colour, alongX);
        p.setPen(QPen(shade(base, -0.7), 2.2));
        if (alongX)
            p.drawLine(QPointF(0, at), QPointF(textureWidth, at));
        else
            p.drawLine(QPointF(at, 0), QPointF(at, textureHeight));
    }
    return texture;
}

// Threads a little lighter or darker each, set pixel by pixel: a line each would be a
// thousand fills.
void weave(QImage &texture, Rng &rng, int across, int along)
{
    std::vector<int> columns(std::size_t(texture.width())), rows(std::size_t(texture.height()));
    for (int &c : columns)
        c = rng.below(2 * across + 1) - across;
    for (int &r : rows)
        r = rng.below(2 * along + 1) - along;
    for (int y = 0; y < texture.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(texture.scanLine(y));
        for (int x = 0; x < texture.width(); ++x) {
            const int d = columns[std::size_t(x)] + rows[std::size_t(y)];
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

QImage ginghamTexture(Rng &rng)
{
    static const QColor checks[] = {QColor(186, 36, 38), QColor(38, 78, 150), QColor(54, 116, 62),
                                    QColor(200, 120, 40)};
    const QColor check = checks[rng.below(4)];
    QImage texture = newTexture();
    texture.fill(QColor(246, 240, 228));
    {
        QPainter p(&texture);
        const double cell = rng.range(18, 26);
        for (double x = 0; x < textureWidth; x += 2 * cell)
            p.fillRect(QRectF(x, 0, cell, textureHeight), withAlpha(check, 0.5));
        for (double y = 0; y < textureHeight; y += 2 * cell)
            p.fillRect(QRectF(0, y, textureWidth, cell), withAlpha(check, 0.5));
    }
    weave(texture, rng, 8, 8);
    return texture;
}

QImage linenTexture(Rng &rng)
{
    static const QColor linens[] = {QColor(226, 214, 190), QColor(206, 200, 188), QColor(236, 230, 218),
                                    QColor(196, 178, 150)};
    const QColor base = linens[rng.below(4)];
    QImage texture = newTexture();
    texture.fill(base);
    weave(texture, rng, 14, 12);
    QPainter p(&texture);
    for (int i = 0; i < 40; ++i) { // slubs: thicker bits of thread
        const double y = rng.range(0, textureHeight), x = rng.range(0, textureWidth);
        p.fillRect(QRectF(x, y, rng.range(8, 40), 1.2), withAlpha(shade(base, -0.2), 0.35));
    }
    return texture;
}

QImage slateTexture(Rng &rng)
{
    static const QColor slates[] = {QColor(58, 62, 66), QColor(72, 70, 66), QColor(46, 52, 58)};
    const QColor base = slates[rng.below(3)];
    QImage texture = newTexture();
    texture.fill(base);
    QPainter p(&texture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath all;
    all.addRect(0, 0, textureWidth, textureHeight);
    mottle(p, all, base, rng, 260, 10, 40, 0.25, 0.25);
    specks(p, all, {shade(base, 0.3), shade(base, -0.3)}, rng, 900, 1.0);
    for (int i = 0; i < 12; ++i) {
        const QPointF a(rng.range(0, textureWidth), rng.range(0, textureHeight));
        p.setPen(QPen(withAlpha(shade(base, 0.35), 0.25), 0.7));
        p.drawLine(a, a + QPointF(rng.range(-60, 60), rng.range(-20, 20)));
    }
    return texture;
}

QImage paintTexture(Surface surface, Rng &rng)
{
    switch (surface) {
    case Surface::Wood:
        return woodTexture(rng);
    case Surface::Gingham:
        return ginghamTexture(rng);
    case Surface::Linen:
        return linenTexture(rng);
    case Surface::Slate:
        return slateTexture(rng);
    }
    return woodTexture(rng);
}

// A few textures of each surface, painted once and shared by every picture (and thread): a
// texture is the costliest part of a picture, and a handful of them is variety enough under
// the changing angle, folds and dishes.
constexpr int texturesPerSurface = 4;
const QImage &texture(Surface surface, Rng &rng)
{
    static const std::array<QImage, 4 *texturesPerSurface> textures = [] {
        std::array<QImage, 4 * texturesPerSurface> all;
        for (int i = 0; i < 4 * texturesPerSurface; ++i) {
            Rng textureRng(0x5eed0000u + std::uint64_t(i));
            all[std::size_t(i)] = paintTexture(Surface(i / texturesPerSurface), textureRng);
        }
        return all;
    }();
    return textures[std::size_t(int(surface) * texturesPerSurface + rng.below(texturesPerSurface))];
}

// Soft folds of a cloth: broad light and dark bands.
void folds(Canvas &c, const QRectF &area)
{
    for (int i = 0; i < 3; ++i) {
        const double x = c.rng.range(area.left(), area.right());
        const double slant = c.rng.range(-120, 120);
        QLinearGradient g(QPointF(x - 40, area.top()), QPointF(x + 40, area.top() + 20));
        const bool dark = c.rng.chance(0.5);
        const QColor tone = dark ? QColor(40, 20, 0) : QColor(255, 250, 240);
        g.setColorAt(0, withAlpha(tone, 0));
        g.setColorAt(0.5, withAlpha(tone, dark ? 0.16 : 0.14));
        g.setColorAt(1, withAlpha(tone, 0));
        QPainterPath band;
        band.moveTo(x - 60, area.top());
        band.lineTo(x + 60, area.top());
        band.lineTo(x + 60 + slant, area.bottom());
        band.lineTo(x - 60 + slant, area.bottom());
        band.closeSubpath();
        c.p.fillPath(band, g);
    }
}

// Draws the texture onto the quad that a flat table top makes in the picture.
void drawReceding(Canvas &c, const QImage &tex, const QRectF &target, double spread)
{
    QTransform t;
    const QPolygonF from({QPointF(0, 0), QPointF(tex.width(), 0), QPointF(tex.width(), tex.height()),
                          QPointF(0, tex.height())});
    QPolygonF to;
    to << QPointF(target.left() - target.width() * 0.1, target.top())
       << QPointF(target.right() + target.width() * 0.1, target.top())
       << QPointF(target.right() + target.width() * spread, target.bottom())
       << QPointF(target.left() - target.width() * spread, target.bottom());
    if (!QTransform::quadToQuad(from, to, t))
        return;
    c.p.save();
    c.p.setClipRect(target);
    c.p.setTransform(t);
    c.p.drawImage(QPointF(0, 0), tex);
    c.p.restore();
}

} // namespace

Surface pickSurface(Canvas &c, std::initializer_list<Surface> choices)
{
    return *(choices.begin() + c.rng.below(int(choices.size())));
}

void paintSurface(Canvas &c, Surface surface)
{
    const QRectF all(0, 0, pictureWidth, pictureHeight);
    drawReceding(c, texture(surface, c.rng), all, 0.35);
    if (surface == Surface::Gingham || surface == Surface::Linen)
        folds(c, all);
    defocus(c, 2);
}

void paintBackdrop(Canvas &c, Surface surface, double horizon)
{
    const QRectF wall(0, 0, pictureWidth, horizon);
    QLinearGradient g(wall.topLeft(), wall.bottomLeft());
    const QColor tone = vary(QColor(196, 170, 136), c.rng, 0.2);
    g.setColorAt(0, shade(tone, -0.35));
    g.setColorAt(1, shade(tone, 0.1));
    c.p.fillRect(wall, g);
    // Out-of-focus lights and shapes of a kitchen behind the table.
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(c.rng.range(0, pictureWidth), c.rng.range(0, horizon));
        const double r = c.rng.range(8, 30);
        c.p.setBrush(withAlpha(vary(QColor(255, 226, 170), c.rng, 0.2), c.rng.range(0.12, 0.35)));
        c.p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 4; ++i) {
        const QRectF shape(c.rng.range(-20, pictureWidth), c.rng.range(0, horizon * 0.6), c.rng.range(30, 90),
                           c.rng.range(40, 120));
        c.p.setBrush(withAlpha(vary(tone, c.rng, 0.4), 0.35));
        c.p.drawRoundedRect(shape, 10, 10);
    }
    const QRectF table(0, horizon, pictureWidth, pictureHeight - horizon);
    drawReceding(c, texture(surface, c.rng), table, 0.6);
    if (surface == Surface::Gingham || surface == Surface::Linen)
        folds(c, table);
    c.p.fillRect(QRectF(0, horizon - 1, pictureWidth, 3), withAlpha(QColor(30, 20, 10), 0.25));
    defocus(c, 3);
}

} // namespace databuilder::picture
