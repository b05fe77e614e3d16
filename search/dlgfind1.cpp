#include "dlgfind1.h"

#include "texts.h"

#include "store/names.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

TForm18::TForm18(const TForm17 &dialog)
    : search::SearchResultsWindow({u"TForm18"_s, store::names::kitchen, search::texts::generalSubject},
                                  dialog)
{}

void TForm18::place(const QWidget *)
{
    move(53, 115);
}

} // namespace yastovnik
