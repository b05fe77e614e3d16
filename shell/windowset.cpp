#include "windowset.h"

namespace shell {

WindowSet::~WindowSet()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

FramelessWindow *WindowSet::byNumber(int number) const
{
    for (const auto &[n, window] : m_numbers) {
        if (n == number)
            return window;
    }
    return nullptr;
}

FramelessWindow *WindowSet::mainWindow() const
{
    return m_windows.empty() ? nullptr : m_windows.front().get();
}

} // namespace shell
