#pragma once

#include "reference/encyclopaedia.h"

namespace yastovnik {

// The spice and fish encyclopaedia.
class TForm3 final : public reference::Encyclopaedia
{
    Q_OBJECT
};

} // namespace yastovnik
