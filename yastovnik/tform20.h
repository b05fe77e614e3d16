#pragma once

#include "addrecipe/dlgaddrec.h"

namespace yastovnik {

// The main program's add-recipe window: closing it also starts the my-recipes program.
class TForm20 final : public addrecipe::AddRecipeWindow
{
    Q_OBJECT
public:
    TForm20();

    void BitBtn1Click() override;
};

} // namespace yastovnik
