#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The men-in-the-kitchen window: four sub-categories.
class TForm9 final : public browser::CuisineWindow
{
public:
    explicit TForm9(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(9), links)
    {}
};

} // namespace yastovnik
