#include "dlgsearch.h"

#include "resultswindow.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/messages.h"

#include <QLineEdit>
#include <QProgressBar>

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

TForm17::TForm17() : shell::FramelessWindow(QSize(393, 159), search::texts::dialogTitle)
{
    setObjectName(u"TForm17"_s);
    addBackground();

    shell::connectHandler(addCloseButton(QPoint(368, 3)), &QAbstractButton::clicked, this,
                          &TForm17::BitBtn1Click);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(u"SearchEdit"_s);
    SearchEdit->setGeometry(112, 40, 177, 19);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->setGeometry(112, 80, 177, 17);
    ProgressBar->setTextVisible(false);

    auto *obk =
        new shell::PictureButton(u"obk"_s, search::texts::searchGeneral, QRect(16, 112, 160, 23), this);
    shell::connectHandler(obk, &QAbstractButton::clicked, this, &TForm17::obkClick);
    auto *nk = new shell::PictureButton(u"nk"_s, search::texts::searchWorld, QRect(192, 112, 180, 23), this);
    shell::connectHandler(nk, &QAbstractButton::clicked, this, &TForm17::nkClick);
}

void TForm17::setResultsWindows(search::SearchResultsWindow *general, search::SearchResultsWindow *world)
{
    m_general = general;
    m_world = world;
    // The bar shows empty again once the results window is closed.
    for (search::SearchResultsWindow *window : {general, world})
        connect(window, &search::SearchResultsWindow::closed, ProgressBar, &QProgressBar::reset);
}

QString TForm17::searchText() const
{
    return SearchEdit->text();
}

void TForm17::FormActivate()
{
    shell::appearance::applyAll(SearchEdit, shell::appearance::read(shell::appearance::searchDialog));
}

void TForm17::obkClick()
{
    openResults(m_general);
}

void TForm17::nkClick()
{
    openResults(m_world);
}

void TForm17::openResults(search::SearchResultsWindow *window)
{
    // Only the empty text is refused: blanks are a text to search for.
    if (SearchEdit->text().isEmpty()) {
        shell::messages::plain(search::texts::enterSearchText);
        return;
    }
    // The bar runs once through the rows of the table to be searched, before the search runs.
    const int rows = window->startUpRowCount();
    ProgressBar->setRange(1, rows);
    for (int position = 1; position <= rows; ++position)
        ProgressBar->setValue(position);
    window->showModalFrom(this);
}

void TForm17::BitBtn1Click()
{
    close();
}

} // namespace yastovnik
