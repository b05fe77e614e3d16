#pragma once

#include "browser/printpreview.h"

namespace obichalnik {

// The print preview, which keeps its scratch file "temp" when it closes.
class TForm2 final : public browser::PrintPreview
{
public:
    TForm2() : PrintPreview(browser::printPreviewProfiles::obichalnik) {}
};

} // namespace obichalnik
