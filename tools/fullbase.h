#pragma once

#include "content.h"

namespace databuilder {

// The full-size base for benchmarks: synthetic but plausible recipes in the per-category counts
// of the shipped cookbook (2,224 general and 1,454 world recipes). Every third row, counted over
// both tables, has a picture. Deterministic: every run gives the same rows.
struct FullBase
{
    QList<Recipe> kitchen;
    QList<Recipe> nationals;
};
FullBase fullBase();

} // namespace databuilder
