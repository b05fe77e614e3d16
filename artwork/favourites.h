#pragma once

// Artwork that only the favourites program uses.

#include <QIcon>

namespace artwork {

// The 16x16 menu image of "remove the recipe": a recipe note crossed out in red.
QIcon removeRecipeImage();

} // namespace artwork
