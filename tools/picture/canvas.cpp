#include "canvas.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace databuilder::picture {

Canvas::Canvas(std::uint64_t seed, QColor mainColour, QColor secondColour)
    : image(pictureWidth, pictureHeight, QImage::Format_RGB32), p(&image), rng(seed), main(mainColour),
      second(secondColour)
{
    p.fillRect(image.rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath Ellipse::path() const
{
    QPainterPath path;
    path.addEllipse(rect());
    return path;
}

QPointF Ellipse::at(double a, double r) const
{
    return centre + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor &c, double f)
{
    return f >= 0 ? mix(c, QColor(255, 255, 255, c.alpha()), f) : mix(c, QColor(0, 0, 0, c.alpha()), -f);
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor vary(const QColor &c, Rng &rng, double amount)
{
    float h = 0, s = 0, v = 0, a = 0;
    c.getHsvF(&h, &s, &v, &a);
    const double dv = rng.gauss() * amount;
    const double ds = rng.gauss() * amount * 0.5;
    const double dh = rng.gauss() * amount * 0.04;
    if (h >= 0)
        h = float(std::fmod(h + dh + 1.0, 1.0));
    return QColor::fromHsvF(h < 0 ? 0 : h, float(std::clamp(s * (1 + ds), 0.0, 1.0)),
                            float(std::clamp(v * (1 + dv), 0.0, 1.0)), a);
}

QPainterPath smoothClosed(const QList<QPointF> &pts)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    if (n < 3)
        return path;
    path.moveTo(pts.at(0));
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts.at((i + n - 1) % n), p1 = pts.at(i), p2 = pts.at((i + 1) % n),
                      p3 = pts.at((i + 2) % n);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath blobPath(QPointF centre, double rx, double ry, Rng &rng, double wobble, int points)
{
    QList<QPointF> pts;
    const double start = rng.range(0, 6.2832);
    for (int i = 0; i < points; ++i) {
        const double a = start + 6.2832 * (i + rng.range(-0.2, 0.2) * wobble) / points;
        const double r = std::clamp(1.0 + rng.gauss() * wobble * 0.5, 0.5, 1.5);
        pts.append(centre + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r));
    }
    return smoothClosed(pts);
}

QPointF pointIn(const QPainterPath &shape, Rng &rng)
{
    const QRectF b = shape.boundingRect();
    for (int tries = 0; tries < 40; ++tries) {
        const QPointF pt(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        if (shape.contains(pt))
            return pt;
    }
    return b.center();
}

QPointF pointIn(const Ellipse &e, Rng &rng)
{
    const double a = rng.range(0, 6.2832);
    return e.at(a, std::sqrt(rng.unit()));
}

namespace {

// A separable box blur, in place, on a premultiplied image.
void boxBlur(QImage &image, int radius)
{
    const int w = image.width(), h = image.height();
    QRgb *pixels = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> line(std::size_t(std::max(w, h)));
    const int count = 2 * radius + 1;
    const auto pass = [&](int length, int lines, qsizetype step, qsizetype lineStep) {
        for (int l = 0; l < lines; ++l) {
            QRgb *first = pixels + l * lineStep;
            for (int i = 0; i < length; ++i)
                line[std::size_t(i)] = first[i * step];
            int sum[4] = {0, 0, 0, 0};
            const auto add = [&](int i, int sign) {
                const QRgb c = line[std::size_t(std::clamp(i, 0, length - 1))];
                sum[0] += sign * qAlpha(c);
                sum[1] += sign * qRed(c);
                sum[2] += sign * qGreen(c);
                sum[3] += sign * qBlue(c);
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            for (int i = 0; i < length; ++i) {
                first[i * step] = qRgba(sum[1] / count, sum[2] / count, sum[3] / count, sum[0] / count);
                add(i + radius + 1, 1);
                add(i - radius, -1);
            }
        }
    };
    pass(w, h, 1, stride);
    pass(h, w, stride, 1);
}

} // namespace

void softShadow(QPainter &p, const QPainterPath &shape, double blur, double opacity, QPointF offset)
{
    const double scale = std::max(1.0, blur / 3.0);
    const QRectF area =
        shape.boundingRect().translated(offset).adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur);
    QImage small(std::max(1, int(std::ceil(area.width() / scale))),
                 std::max(1, int(std::ceil(area.height() / scale))), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter sp(&small);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.scale(1 / scale, 1 / scale);
        sp.translate(-area.topLeft() + offset);
        sp.fillPath(shape, QColor(20, 12, 6));
    }
    boxBlur(small, 2);
    boxBlur(small, 2);
    p.save();
    p.setOpacity(opacity);
    p.drawImage(QRectF(area.topLeft(), QSizeF(small.width() * scale, small.height() * scale)), small);
    p.restore();
}

void paintLit(QPainter &p, const QPainterPath &shape, const QColor &colour, double relief)
{
    const QRectF b = shape.boundingRect();
    QRadialGradient g(b.center() + QPointF(-b.width() * 0.22, -b.height() * 0.28),
                      std::max(b.width(), b.height()) * 0.8);
    g.setColorAt(0, shade(colour, relief * 0.55));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, shade(colour, -relief));
    p.fillPath(shape, g);
}

void gleam(QPainter &p, QPointF centre, double rx, double ry, double alpha)
{
    QRadialGradient g(0, 0, 1);
    g.setColorAt(0, QColor(255, 255, 250, int(255 * alpha)));
    g.setColorAt(1, QColor(255, 255, 250, 0));
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

void mottle(QPainter &p, const QPainterPath &area, const QColor &base, Rng &rng, int count, double rmin,
            double rmax, double variation, double alpha)
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF b = area.boundingRect();
    // Soft-edged patches: hard dots would read as a pattern, not as food.
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        const double r = rng.range(rmin, rmax);
        const QColor colour = vary(base, rng, variation);
        QRadialGradient patch(c, r);
        patch.setColorAt(0, withAlpha(colour, alpha));
        patch.setColorAt(0.6, withAlpha(colour, alpha * 0.6));
        patch.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(patch);
        p.drawEllipse(c, r * rng.range(0.8, 1.3), r * rng.range(0.7, 1.0));
    }
    p.restore();
}

void specks(QPainter &p, const QPainterPath &area, const QList<QColor> &colours, Rng &rng, int count,
            double size)
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF b = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        p.setBrush(vary(colours.at(rng.below(int(colours.size()))), rng, 0.15));
        p.save();
        p.translate(c);
        p.rotate(rng.range(0, 180));
        const double s = size * rng.range(0.5, 1.4);
        p.drawEllipse(QPointF(0, 0), s, s * rng.range(0.35, 0.8));
        p.restore();
    }
    p.restore();
}

void defocus(Canvas &canvas, int factor)
{
    const QImage small = canvas.image.scaled(pictureWidth / factor, pictureHeight / factor,
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    canvas.p.drawImage(QRectF(0, 0, pictureWidth, pictureHeight), small);
}

void photoLight(QPainter &p, double strength)
{
    const QRectF all(0, 0, pictureWidth, pictureHeight);
    QLinearGradient light(all.topLeft(), all.bottomRight());
    light.setColorAt(0, QColor(255, 244, 220, int(40 * strength)));
    light.setColorAt(0.5, QColor(255, 244, 220, 0));
    light.setColorAt(1, QColor(0, 0, 0, int(40 * strength)));
    p.fillRect(all, light);
    QRadialGradient vignette(all.center() + QPointF(-20, -15), pictureWidth * 0.72);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.62, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(10, 5, 0, int(120 * strength)));
    p.fillRect(all, vignette);
}

void grain(QImage &image, std::uint64_t seed, int amplitude)
{
    std::uint32_t state = std::uint32_t(seed ^ (seed >> 32)) | 1u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Two uniform values give a triangular spread around zero.
            const int n = (int(state & 0xFF) + int((state >> 8) & 0xFF) - 255) * amplitude / 255;
            const int chroma = (int((state >> 16) & 0xFF) - 128) * amplitude / 640;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n + chroma, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n - chroma, 0, 255));
        }
    }
}

} // namespace databuilder::picture
