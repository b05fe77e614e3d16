#pragma once

// The programs' emblems, drawn into a 64 x 64 unit box; shared by the icons, the logos and the
// menu images that show them.

#include "artwork.h"

class QPainter;

namespace artwork::detail {

// pixels: the size the emblem will have on screen, so that small icons keep bolder lines.
void paintProgramEmblem(QPainter &p, Program program, qreal pixels);
void paintHeart(QPainter &p, const QPointF &centre, qreal size);

} // namespace artwork::detail
