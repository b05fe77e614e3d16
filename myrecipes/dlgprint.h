#pragma once

#include "profile.h"

#include "print/printpreview.h"

namespace goshtavnik {

// The my-recipes program's print preview, which leaves its scratch file when it closes.
class TForm5 final : public print::PrintPreview
{
public:
    TForm5() : PrintPreview(profile.printPreview) {}
};

} // namespace goshtavnik
