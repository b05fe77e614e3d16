#pragma once

#include "canvas.h"

// Pieces of food that several dishes share.
namespace databuilder::picture {

// A lit irregular piece (meat, potato, a crumb) with its small shadow.
void chunk(Canvas &c, QPointF at, double size, const QColor &colour, double wobble = 0.35);
// A diced piece of vegetable: a rounded cube with a lit top.
void cube(Canvas &c, QPointF at, double size, const QColor &colour);
// Chopped parsley or dill scattered over the area.
void choppedHerbs(Canvas &c, const QPainterPath &area, int count);
// Ground black pepper or paprika.
void pepper(Canvas &c, const QPainterPath &area, int count, const QColor &colour = QColor(40, 30, 24));
// Wisps of steam above a hot dish.
void steam(Canvas &c, QPointF base, double width);
// A leaf (basil, mint, bay): a pointed oval with a middle vein.
void leaf(Canvas &c, QPointF at, double length, double angle, const QColor &colour, double width = 0.45);
// A tomato slice (seen from above at an angle).
void tomatoSlice(Canvas &c, QPointF centre, double r, double tilt, const QColor &colour);

} // namespace databuilder::picture
