#include "forms.h"

#include "kitchen.h"

#include "addrecipe/tform20.h"
#include "browser/dlgaddkal.h"
#include "browser/dlgaddpor.h"
#include "browser/dlgburzakuhnia.h"
#include "browser/dlggrilkuhnia.h"
#include "browser/dlgkokteili.h"
#include "browser/dlgkuhniapodnaliagane.h"
#include "browser/dlglovnoribarskakuhnia.h"
#include "browser/dlgmujevkuhniata.h"
#include "browser/dlgnationals.h"
#include "browser/dlgpraznichnakuhnia.h"
#include "browser/dlgprint.h"
#include "browser/dlgsezonnakuhnia.h"
#include "browser/dlgsladkarskakuhnia.h"
#include "reference/dlgenciklopedia.h"
#include "reference/dlgfavad.h"
#include "reference/dlginfo.h"
#include "reference/readme.h"
#include "search/dlgfind1.h"
#include "search/dlgfind2.h"
#include "search/dlgsearch.h"
#include "shell/dlgnastroiki.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

namespace {

// The cuisine windows work on the main window's tables and open windows created after them.
browser::CuisineLinks cuisineLinks(Forms &forms)
{
    TForm1 &main = *forms.Form1;
    return {main.KitchenTable,
            main.DataSource,
            main.NationalsTable,
            main.NationalsDataSource,
            main.FavoritesTable,
            &main,
            [&forms] { return forms.Form2; },
            [&forms] { return forms.Form14; },
            [&forms] { return forms.Form15; },
            [&forms] { return forms.Form23; }};
}

} // namespace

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
    const browser::CuisineLinks cuisine = cuisineLinks(*this);
    Form5 = create<TForm5>(5, cuisine);
    Form6 = create<TForm6>(6, cuisine);
    Form7 = create<TForm7>(7, cuisine);
    Form8 = create<TForm8>(8, cuisine);
    Form9 = create<TForm9>(9, cuisine);
    Form10 = create<TForm10>(10, cuisine);
    Form11 = create<TForm11>(11, cuisine);
    Form12 = create<TForm12>(12, cuisine);
    Form13 = create<TForm13>(13, cuisine);
    Form14 = create<TForm14>(14);
    Form15 = create<TForm15>(15);
    Form16 = create<TForm16>(16, cuisine);
    Form17 = create<TForm17>(17);
    Form18 = create<TForm18>(18, *Form17);
    Form19 = create<TForm19>(19, *Form17, Form1);
    Form17->setResultsWindows(Form18, Form19);
    Form20 = create<TForm20>(20);
    Form21 = create<TForm21>(21);
    Form22 = create<TForm22>(22);
    Form23 = create<TForm23>(23);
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
