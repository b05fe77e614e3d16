#include "tform3.h"

using namespace Qt::Literals::StringLiterals;

namespace goshtavnik {

TForm3::TForm3(QWidget *mainWindow) : addrecipe::AddRecipeWindow(u"TForm3"_s, true), m_mainWindow(mainWindow)
{}

void TForm3::BitBtn1Click()
{
    hide();
    m_mainWindow->show(); // which makes it the active window again
}

} // namespace goshtavnik
