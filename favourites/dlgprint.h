#pragma once

#include "profile.h"

#include "print/printpreview.h"

namespace obichalnik {

// The print preview, which keeps its scratch file "temp" when it closes.
class TForm2 final : public print::PrintPreview
{
public:
    TForm2() : PrintPreview(profile.printPreview) {}
};

} // namespace obichalnik
