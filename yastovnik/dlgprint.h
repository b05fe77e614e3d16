#pragma once

#include "profile.h"

#include "print/printpreview.h"

namespace yastovnik {

// The main program's print preview, which deletes its scratch file when it closes.
class TForm23 final : public print::PrintPreview
{
public:
    TForm23() : PrintPreview(profile.printPreview) {}
};

} // namespace yastovnik
