#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The grill-cuisine window: one category, listed on show.
class TForm11 final : public browser::CuisineWindow
{
public:
    explicit TForm11(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(11), links)
    {}
};

} // namespace yastovnik
