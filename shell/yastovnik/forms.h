#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace shell {
class FramelessWindow;
class SettingsDialog;
} // namespace shell

namespace yastovnik {

class TForm1;
class TForm17;
class TForm18;
class TForm19;
class TForm20;

// The main program's windows, created once, in their fixed order, when the program starts;
// creating a window opens its tables, so a missing database file fails here. The windows live
// until the program ends and are destroyed in the reverse order.
class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // A window by its number (Form1 is 1), or nullptr for a number the program has no window for.
    shell::FramelessWindow *byNumber(int number) const;

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form2 = nullptr;
    TForm17 *Form17 = nullptr;
    TForm18 *Form18 = nullptr;
    TForm19 *Form19 = nullptr;
    TForm20 *Form20 = nullptr;

private:
    template <typename Window, typename... Args>
    Window *create(int number, Args &&...args);

    std::vector<std::unique_ptr<shell::FramelessWindow>> m_windows; // in creation order
    std::vector<std::pair<int, shell::FramelessWindow *>> m_numbers;
};

} // namespace yastovnik
