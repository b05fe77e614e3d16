#pragma once

#include "canvas.h"

#include <initializer_list>

namespace databuilder::picture {

// What a dish stands on.
enum class Surface { Wood, Gingham, Linen, Slate };

// One of the given surfaces, by the picture's generator.
Surface pickSurface(Canvas &c, std::initializer_list<Surface> choices);

// Fills the picture with the surface as seen from above at an angle, slightly out of focus.
void paintSurface(Canvas &c, Surface surface);

// A side view: the table's far part up to the horizon and a blurred kitchen wall with lights
// behind it.
void paintBackdrop(Canvas &c, Surface surface, double horizon);

} // namespace databuilder::picture
