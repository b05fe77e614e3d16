#include "forms.h"

#include "dlgchange.h"
#include "mainwindow.h"
#include "tform3.h"

#include "browser/printpreview.h"
#include "shell/dlgnastroiki.h"

namespace goshtavnik {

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
    Form2 = create<shell::SettingsDialog>(shell::settingsProfiles::goshtavnik);
    Form3 = create<TForm3>(Form1);
    Form4 = create<TForm4>(*Form1);
    Form5 = create<browser::PrintPreview>(browser::printPreviewProfiles::goshtavnik);
}

Forms::~Forms()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace goshtavnik
