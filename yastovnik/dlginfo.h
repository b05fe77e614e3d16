#pragma once

#include "reference/aboutbox.h"

namespace yastovnik {

// The about box.
class TForm21 final : public reference::AboutBox
{
    Q_OBJECT
};

} // namespace yastovnik
