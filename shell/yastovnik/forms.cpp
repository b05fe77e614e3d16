#include "forms.h"

#include "kitchen.h"

#include "shell/dlgnastroiki.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

template <typename Window, typename... Args>
Window *Forms::create(int number, Args &&...args)
{
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    Window *raw = window.get();
    m_windows.push_back(std::move(window));
    m_numbers.emplace_back(number, raw);
    return raw;
}

Forms::Forms()
{
    Form1 = create<TForm1>(1, *this);
    Form2 = create<shell::SettingsDialog>(2, shell::settingsProfiles::yastovnik);
}

Forms::~Forms()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

shell::FramelessWindow *Forms::byNumber(int number) const
{
    for (const auto &[n, window] : m_numbers) {
        if (n == number)
            return window;
    }
    return nullptr;
}

} // namespace yastovnik
