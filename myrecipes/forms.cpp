/*
 * Creates the my-recipes windows at start-up; Form1 comes first because the add and change windows
 * are built on it.
 */
#include "forms.h"

#include "dlgchange.h"
#include "dlgprint.h"
#include "mainwindow.h"
#include "profile.h"
#include "tform3.h"

#include "shell/dlgnastroiki.h"

namespace goshtavnik {

Forms::Forms()
{
    Form1 = create<TForm1>(1, *this);
    Form2 = create<shell::SettingsDialog>(2, profile);
    Form3 = create<TForm3>(3, Form1);
    Form4 = create<TForm4>(4, *Form1);
    Form5 = create<TForm5>(5);
}

} // namespace goshtavnik
