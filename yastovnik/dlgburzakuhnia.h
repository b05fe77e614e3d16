#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The fast-cuisine window: five sub-categories.
class TForm5 final : public browser::CuisineWindow
{
public:
    explicit TForm5(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(5), links)
    {}
};

} // namespace yastovnik
