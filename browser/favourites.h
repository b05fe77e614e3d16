#pragma once

namespace store {
class Table;
}

namespace browser {

// Copies the recipe on which the source table stands into the favourites, unless a favourite
// has exactly its name; tells the user either way. The source table does not move.
void addToFavourites(store::Table &source, store::Table &favourites);

} // namespace browser
