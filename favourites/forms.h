#pragma once

#include "shell/windowset.h"

namespace shell {
class SettingsDialog;
} // namespace shell

namespace obichalnik {

class TForm1;
class TForm2;
class TForm7;
class TForm13;

// The favourites program's windows, in the order they are created when the program starts.
class Forms final : public shell::WindowSet
{
public:
    Forms();

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form12 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm13 *Form13 = nullptr;
    TForm2 *Form2 = nullptr;
};

} // namespace obichalnik
