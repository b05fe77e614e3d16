#include "dlgfind2.h"

#include "texts.h"

#include "search/texts.h"
#include "store/names.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

TForm19::TForm19(const search::SearchDialog &dialog, QWidget *mainWindow)
    : search::SearchResultsWindow({u"TForm19"_s, store::names::nationals, search::texts::worldSubject,
                                   texts::programName, texts::recipesConnection},
                                  dialog),
      m_mainWindow(mainWindow)
{}

void TForm19::place(const QWidget *)
{
    shell::centreOn(this, m_mainWindow);
}

} // namespace yastovnik
