#pragma once

#include <memory>
#include <vector>

namespace shell {
class FramelessWindow;
class SettingsDialog;
} // namespace shell

namespace obichalnik {

class TForm1;
class TForm2;
class TForm7;
class TForm13;

// The favourites program's windows, created once, in their fixed order, when the program starts;
// creating the main window opens the favourites file, so a missing file fails here. The windows
// live until the program ends and are destroyed in the reverse order.
class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form12 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm13 *Form13 = nullptr;
    TForm2 *Form2 = nullptr;

private:
    template <typename Window, typename... Args> Window *create(Args &&...args);

    std::vector<std::unique_ptr<shell::FramelessWindow>> m_windows; // in creation order
};

} // namespace obichalnik
