#include "forms.h"

#include "dlgaddkal.h"
#include "dlgaddpor.h"
#include "dlgburzakuhnia.h"
#include "dlgenciklopedia.h"
#include "dlgfavad.h"
#include "dlgfind1.h"
#include "dlgfind2.h"
#include "dlggrilkuhnia.h"
#include "dlginfo.h"
#include "dlgkokteili.h"
#include "dlgkuhniapodnaliagane.h"
#include "dlglovnoribarskakuhnia.h"
#include "dlgmujevkuhniata.h"
#include "dlgnationals.h"
#include "dlgpraznichnakuhnia.h"
#include "dlgprint.h"
#include "dlgsearch.h"
#include "dlgsezonnakuhnia.h"
#include "dlgsladkarskakuhnia.h"
#include "kitchen.h"
#include "profile.h"
#include "readme.h"
#include "texts.h"
#include "tform20.h"

#include "shell/dlgnastroiki.h"

namespace yastovnik {

namespace {

// The cuisine windows work on the main window's tables and open windows created after them.
browser::CuisineLinks cuisineLinks(Forms &forms)
{
    TForm1 &main = *forms.Form1;
    return {texts::programName,
            main.KitchenTable,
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

Forms::Forms()
{
    Form1 = create<TForm1>(1, *this);
    Form2 = create<shell::SettingsDialog>(2, profile);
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

} // namespace yastovnik
