#include "forms.h"

#include "kitchen.h"

#include "reference/dlgenciklopedia.h"
#include "reference/dlgfavad.h"
#include "reference/dlginfo.h"
#include "reference/readme.h"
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
    Form3 = create<TForm3>(3);
    Form4 = create<TForm4>(4);
    Form21 = create<TForm21>(21);
    Form22 = create<TForm22>(22);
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
