#include "dlgfind1.h"

#include "texts.h"

#include "search/texts.h"
#include "store/names.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

TForm18::TForm18(const search::SearchDialog &dialog)
    : search::SearchResultsWindow({u"TForm18"_s, store::names::kitchen, search::texts::generalSubject,
                                   texts::programName, texts::recipesConnection},
                                  dialog)
{}

void TForm18::place(const QWidget *)
{
    move(53, 115);
}

} // namespace yastovnik
