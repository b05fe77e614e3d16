#pragma once

#include "browser/amountdialog.h"

namespace yastovnik {

// The add-calories dialog.
class TForm14 final : public browser::AmountDialog
{
public:
    TForm14() : AmountDialog(browser::amountProfiles::calories) {}
};

} // namespace yastovnik
