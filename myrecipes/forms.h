#pragma once

#include "shell/windowset.h"

namespace shell {
class SettingsDialog;
} // namespace shell

namespace goshtavnik {

class TForm1;
class TForm3;
class TForm4;
class TForm5;

// The my-recipes program's windows, in the order they are created when the program starts.
class Forms final : public shell::WindowSet
{
public:
    Forms();

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
};

} // namespace goshtavnik
