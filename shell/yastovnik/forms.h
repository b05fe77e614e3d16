#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace shell {
class FramelessWindow;
class SettingsDialog;
} // namespace shell

namespace reference {
class Encyclopaedia;
class AdviceBook;
class AboutBox;
class ReadMeWindow;
} // namespace reference

namespace yastovnik {

class TForm1;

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
    reference::Encyclopaedia *Form3 = nullptr;
    reference::AdviceBook *Form4 = nullptr;
    reference::AboutBox *Form21 = nullptr;
    reference::ReadMeWindow *Form22 = nullptr;

private:
    template <typename Window, typename... Args>
    Window *create(int number, Args &&...args);

    std::vector<std::unique_ptr<shell::FramelessWindow>> m_windows; // in creation order
    std::vector<std::pair<int, shell::FramelessWindow *>> m_numbers;
};

} // namespace yastovnik
