#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The seasonal-cuisine window: the four seasons.
class TForm8 final : public browser::CuisineWindow
{
public:
    explicit TForm8(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(8), links)
    {}
};

} // namespace yastovnik
