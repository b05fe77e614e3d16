#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The cocktails-and-punches window: one category, listed on show.
class TForm13 final : public browser::CuisineWindow
{
public:
    explicit TForm13(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(13), links)
    {}
};

} // namespace yastovnik
