#pragma once

#include "window.h"

#include <memory>
#include <utility>
#include <vector>

namespace shell {

// A program's windows, created once, in their fixed order, when the program starts; creating a
// window opens its tables, so a missing database file fails there. The windows live until the
// program ends and are destroyed in the reverse order. The first one created is the main window.
class WindowSet
{
public:
    WindowSet() = default;
    virtual ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // A window by its number (Form1 is 1), or nullptr for a number the program has no window for.
    FramelessWindow *byNumber(int number) const;
    FramelessWindow *mainWindow() const;

protected:
    template <typename Window, typename... Args> Window *create(int number, Args &&...args)
    {
        auto window = std::make_unique<Window>(std::forward<Args>(args)...);
        Window *raw = window.get();
        m_windows.push_back(std::move(window));
        m_numbers.emplace_back(number, raw);
        return raw;
    }

private:
    std::vector<std::unique_ptr<FramelessWindow>> m_windows; // in creation order
    std::vector<std::pair<int, FramelessWindow *>> m_numbers;
};

} // namespace shell
