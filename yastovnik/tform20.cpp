#include "tform20.h"

#include "shell/programs.h"
#include "texts.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

TForm20::TForm20() : addrecipe::AddRecipeWindow(u"TForm20"_s, false) {}

void TForm20::BitBtn1Click()
{
    // Whether the program starts or not, the window closes without a word.
    shell::programs::start(texts::myRecipesProgram);
    hide();
}

} // namespace yastovnik
