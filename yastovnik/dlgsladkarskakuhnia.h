#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The confectionery window: four sub-categories.
class TForm6 final : public browser::CuisineWindow
{
public:
    explicit TForm6(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(6), links)
    {}
};

} // namespace yastovnik
