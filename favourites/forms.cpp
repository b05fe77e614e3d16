#include "forms.h"

#include "dlgaddkal.h"
#include "dlgaddpor.h"
#include "dlgprint.h"
#include "favorites.h"

#include "shell/dlgnastroiki.h"

using namespace Qt::Literals::StringLiterals;

namespace obichalnik {

template <typename Window, typename... Args> Window *Forms::create(Args &&...args)
{
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    Window *raw = window.get();
    m_windows.push_back(std::move(window));
    return raw;
}

Forms::Forms()
{
    Form1 = create<TForm1>(*this);
    Form12 = create<shell::SettingsDialog>(shell::settingsProfiles::obichalnik);
    Form12->setObjectName(u"TForm12"_s);
    Form7 = create<TForm7>(*Form1);
    Form13 = create<TForm13>(*Form1);
    Form2 = create<TForm2>();
}

Forms::~Forms()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace obichalnik
