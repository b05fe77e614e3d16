#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The pressure-cooker window: one category, listed on show, at its own place on the screen.
class TForm12 final : public browser::CuisineWindow
{
public:
    explicit TForm12(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(12), links)
    {}
};

} // namespace yastovnik
