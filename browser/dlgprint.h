#pragma once

#include "printpreview.h"

namespace yastovnik {

// The main program's print preview, which deletes its scratch file when it closes.
class TForm23 final : public browser::PrintPreview
{
public:
    TForm23() : PrintPreview(browser::printPreviewProfiles::yastovnik) {}
};

} // namespace yastovnik
