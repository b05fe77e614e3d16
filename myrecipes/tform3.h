#pragma once

#include "addrecipe/dlgaddrec.h"

namespace goshtavnik {

// The my-recipes program's add-recipe window: its close button brings the main window back,
// and its hint shows.
class TForm3 final : public addrecipe::AddRecipeWindow
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *mainWindow);

    void BitBtn1Click() override;

private:
    QWidget *m_mainWindow;
};

} // namespace goshtavnik
