#pragma once

#include "shell/picklist.h"

namespace shell {

// The list of recipe names: flat, 13-pixel rows, picked as every list is; the right button only
// opens the menu, so the highlighted name stays the one whose recipe is shown.
class RecipeList final : public PickList
{
    Q_OBJECT
public:
    RecipeList(const QRect &rect, QWidget *parent);
};

} // namespace shell
