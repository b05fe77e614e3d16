#pragma once

#include "shell/windowset.h"

namespace shell {
class SettingsDialog;
} // namespace shell

namespace yastovnik {

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;
class TForm19;
class TForm20;
class TForm21;
class TForm22;
class TForm23;

// The main program's windows, in the order they are created when the program starts.
class Forms final : public shell::WindowSet
{
public:
    Forms();

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm8 *Form8 = nullptr;
    TForm9 *Form9 = nullptr;
    TForm10 *Form10 = nullptr;
    TForm11 *Form11 = nullptr;
    TForm12 *Form12 = nullptr;
    TForm13 *Form13 = nullptr;
    TForm14 *Form14 = nullptr;
    TForm15 *Form15 = nullptr;
    TForm16 *Form16 = nullptr;
    TForm17 *Form17 = nullptr;
    TForm18 *Form18 = nullptr;
    TForm19 *Form19 = nullptr;
    TForm20 *Form20 = nullptr;
    TForm21 *Form21 = nullptr;
    TForm22 *Form22 = nullptr;
    TForm23 *Form23 = nullptr;
};

} // namespace yastovnik
