#pragma once

#include "amountdialog.h"

namespace obichalnik {

// The add-portions dialog.
class TForm13 final : public AmountDialog
{
public:
    explicit TForm13(TForm1 &main) : AmountDialog(amountProfiles::portions, main) {}
};

} // namespace obichalnik
