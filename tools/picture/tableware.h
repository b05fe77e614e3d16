#pragma once

#include "canvas.h"

namespace databuilder::picture {

// Each piece is drawn with its shadow at the given place (tilt is the height-to-width ratio of
// its top as seen at the picture's angle) and gives back the area where the food goes.

Ellipse plate(Canvas &c, QPointF centre, double rx, double tilt);
// A long oval plate for a fish or a roast; ry is its half height as seen.
Ellipse platter(Canvas &c, QPointF centre, double rx, double ry);
// A deep bowl; depth is how far its side shows below the rim. Gives the top of the filling.
Ellipse bowl(Canvas &c, QPointF centre, double rx, double tilt, double depth);
// A wide clay bowl (паница), glazed inside and unglazed outside.
Ellipse clayBowl(Canvas &c, QPointF centre, double rx, double tilt, double depth);
// An unglazed clay pot with two ears and its lid leaning behind it.
Ellipse clayPot(Canvas &c, QPointF centre, double rx, double tilt, double depth);
// A black pan with its handle.
Ellipse pan(Canvas &c, QPointF centre, double rx, double tilt);
// A round baking tray with low walls.
Ellipse bakingTray(Canvas &c, QPointF centre, double rx, double tilt);
// A wooden chopping board seen at an angle; gives its top face.
QPainterPath board(Canvas &c, const QRectF &area);
// A few loose leaves of parsley or basil next to a dish.
void herbSprig(Canvas &c, QPointF at, double size, double angle);
// A lemon slice (seen from above at an angle) or a wedge.
void lemonSlice(Canvas &c, QPointF centre, double r, double tilt,
                const QColor &colour = QColor(246, 212, 60));

} // namespace databuilder::picture
