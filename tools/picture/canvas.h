#pragma once

#include "rng.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace databuilder::picture {

constexpr int pictureWidth = 400;
constexpr int pictureHeight = 300;

// One picture being painted: the image, its painter (antialiased), the generator seeded from the
// recipe, and the dish's main and second colour.
class Canvas final
{
public:
    Canvas(std::uint64_t seed, QColor main, QColor second);

    QImage image;
    QPainter p;
    Rng rng;
    QColor main;
    QColor second;
};

// An ellipse in the picture: the top of a plate, a bowl's rim, the surface of a soup.
struct Ellipse
{
    QPointF centre;
    double rx = 0;
    double ry = 0;

    QRectF rect() const { return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry}; }
    QPainterPath path() const;
    Ellipse scaled(double f) const { return {centre, rx * f, ry * f}; }
    Ellipse moved(double dx, double dy) const { return {centre + QPointF(dx, dy), rx, ry}; }
    // The point at angle a (radians) and relative radius r (0 centre, 1 edge).
    QPointF at(double a, double r = 1) const;
};

// ---- colour -------------------------------------------------------------------------------

// t in [0, 1] from a to b.
QColor mix(const QColor &a, const QColor &b, double t);
// f > 0 towards white, f < 0 towards black.
QColor shade(const QColor &c, double f);
QColor withAlpha(QColor c, double alpha);
// A small random change of lightness and hue, as in real food.
QColor vary(const QColor &c, Rng &rng, double amount);

// ---- shapes -------------------------------------------------------------------------------

// A smooth irregular closed shape around centre (wobble 0 gives an ellipse).
QPainterPath blobPath(QPointF centre, double rx, double ry, Rng &rng, double wobble, int points = 10);
// A smooth closed curve through the points (Catmull-Rom).
QPainterPath smoothClosed(const QList<QPointF> &points);
// A point inside the shape (rejection sampling over its bounds).
QPointF pointIn(const QPainterPath &shape, Rng &rng);
QPointF pointIn(const Ellipse &e, Rng &rng);

// ---- light --------------------------------------------------------------------------------

// A blurred shadow of the shape, drawn below what comes next; light comes from the top left.
void softShadow(QPainter &p, const QPainterPath &shape, double blur, double opacity, QPointF offset = {6, 8});
// A shape filled with a colour, lit from the top left, darker at its rim.
void paintLit(QPainter &p, const QPainterPath &shape, const QColor &colour, double relief = 0.35);
// A soft white gleam.
void gleam(QPainter &p, QPointF centre, double rx, double ry, double alpha);
// Many translucent spots of varied colour inside the shape: the texture of food.
void mottle(QPainter &p, const QPainterPath &area, const QColor &base, Rng &rng, int count, double rmin,
            double rmax, double variation, double alpha);
// Small specks (herbs, pepper, crumbs).
void specks(QPainter &p, const QPainterPath &area, const QList<QColor> &colours, Rng &rng, int count,
            double size);

// ---- whole picture ------------------------------------------------------------------------

// Blurs the image so far, as a camera's shallow focus does with what lies behind the dish.
void defocus(Canvas &canvas, int factor);
// Warm light from the top left and a darker rim, as in a photograph.
void photoLight(QPainter &p, double strength = 1.0);
// Fine film grain; stronger grain gives the JPEG more detail to hold.
void grain(QImage &image, std::uint64_t seed, int amplitude);

} // namespace databuilder::picture
