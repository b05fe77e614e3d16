#pragma once

#include "browser/amountdialog.h"

namespace yastovnik {

// The add-portions dialog.
class TForm15 final : public browser::AmountDialog
{
public:
    TForm15() : AmountDialog(browser::amountProfiles::portions) {}
};

} // namespace yastovnik
