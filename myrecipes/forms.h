#pragma once

#include <memory>
#include <vector>

namespace browser {
class PrintPreview;
}
namespace shell {
class FramelessWindow;
class SettingsDialog;
} // namespace shell

namespace goshtavnik {

class TForm1;
class TForm3;
class TForm4;

// The my-recipes program's five windows, created once, in their fixed order, when the program
// starts; creating the main window and the add-recipe window opens their tables, so a missing
// database file fails here. They live until the program ends and go in the reverse order.
class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    TForm1 *Form1 = nullptr;
    shell::SettingsDialog *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    browser::PrintPreview *Form5 = nullptr;

private:
    template <typename Window, typename... Args> Window *create(Args &&...args);

    std::vector<std::unique_ptr<shell::FramelessWindow>> m_windows; // in creation order
};

} // namespace goshtavnik
