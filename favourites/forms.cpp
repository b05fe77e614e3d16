/*
 * Creates the favourites windows at start-up, the main window first because the calories and
 * portions dialogs are built on it.
 */
#include "forms.h"

#include "dlgaddkal.h"
#include "dlgaddpor.h"
#include "dlgprint.h"
#include "favorites.h"
#include "profile.h"

#include "shell/dlgnastroiki.h"

namespace obichalnik {

Forms::Forms()
{
    Form1 = create<TForm1>(1, *this);
    Form12 = create<shell::SettingsDialog>(12, profile);
    Form7 = create<TForm7>(7, *Form1);
    Form13 = create<TForm13>(13, *Form1);
    Form2 = create<TForm2>(2);
}

} // namespace obichalnik
