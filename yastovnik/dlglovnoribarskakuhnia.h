#pragma once

#include "browser/cuisinewindow.h"

namespace yastovnik {

// The hunting-and-fishing window: two sub-categories.
class TForm16 final : public browser::CuisineWindow
{
public:
    explicit TForm16(const browser::CuisineLinks &links) : CuisineWindow(browser::catalogue::entry(16), links)
    {}
};

} // namespace yastovnik
