#pragma once

#include "search/searchdialog.h"

namespace yastovnik {

// The search dialog.
class TForm17 final : public search::SearchDialog
{
    Q_OBJECT
};

} // namespace yastovnik
