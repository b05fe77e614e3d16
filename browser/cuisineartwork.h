#pragma once

#include <QPixmap>

namespace browser {

struct CuisineEntry;

// A cuisine window's background below its title strip: wood (the world map for the world
// cuisine) with the headings, the picture's frame, thin borders round the fields and the labels
// of the sub-category hot spots, all taken from the catalogue entry and the layout.
QPixmap cuisineBackground(const CuisineEntry &entry, QSize size, qreal dpr);

} // namespace browser
