#pragma once

#include "reference/readmewindow.h"

namespace yastovnik {

// The read-me window.
class TForm22 final : public reference::ReadMeWindow
{
    Q_OBJECT
};

} // namespace yastovnik
