#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The world-cuisine window: a country chooser over the world map.
class TForm7 final : public browser::CuisineWindow
{
public:
    explicit TForm7(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(7), links)
    {}
};

} // namespace yastovnik
