#include "forms.h"

#include "kitchen.h"

#include "addrecipe/tform20.h"
#include "search/dlgfind1.h"
#include "search/dlgfind2.h"
#include "search/dlgsearch.h"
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
    Form17 = create<TForm17>(17);
    Form18 = create<TForm18>(18, *Form17);
    Form19 = create<TForm19>(19, *Form17, Form1);
    Form17->setResultsWindows(Form18, Form19);
    Form20 = create<TForm20>(20);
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
