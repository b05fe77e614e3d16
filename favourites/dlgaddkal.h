#pragma once

#include "amountdialog.h"

namespace obichalnik {

// The add-calories dialog.
class TForm7 final : public AmountDialog
{
public:
    explicit TForm7(TForm1 &main) : AmountDialog(amountProfiles::calories, main) {}
};

} // namespace obichalnik
