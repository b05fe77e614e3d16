#pragma once

#include "reference/advicebook.h"

namespace yastovnik {

// The kitchen advice book.
class TForm4 final : public reference::AdviceBook
{
    Q_OBJECT
};

} // namespace yastovnik
