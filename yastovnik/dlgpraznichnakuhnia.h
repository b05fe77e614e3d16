#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The festive-cuisine window: one category, listed on show.
class TForm10 final : public browser::CuisineWindow
{
public:
    explicit TForm10(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(10), links)
    {}
};

} // namespace yastovnik
