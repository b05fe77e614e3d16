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
class TForm3;
class TForm4;
class TForm21;
class TForm22;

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
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm21 *Form21 = nullptr;
    TForm22 *Form22 = nullptr;

private:
    template <typename Window, typename... Args>
    Window *create(int number, Args &&...args);

    std::vector<std::unique_ptr<shell::FramelessWindow>> m_windows; // in creation order
    std::vector<std::pair<int, shell::FramelessWindow *>> m_numbers;
};

} // namespace yastovnik
