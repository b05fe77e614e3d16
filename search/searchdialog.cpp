#include "searchdialog.h"

#include "resultswindow.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/messages.h"

#include <QLineEdit>
#include <QProgressBar>

using namespace Qt::Literals::StringLiterals;

namespace search {

SearchDialog::SearchDialog() : shell::FramelessWindow(QSize(393, 159), texts::dialogTitle)
{
    setObjectName(u"TForm17"_s);
    placeOnFirstShowOnly();
    addBackground();

    shell::connectHandler(addCloseButton(QPoint(368, 3)), &QAbstractButton::clicked, this,
                          &SearchDialog::BitBtn1Click);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(u"SearchEdit"_s);
    SearchEdit->setGeometry(112, 40, 177, 19);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->setGeometry(112, 80, 177, 17);
    ProgressBar->setTextVisible(false);

    auto *obk = new shell::PictureButton(u"obk"_s, texts::searchGeneral, QRect(16, 112, 160, 23), this);
    shell::connectHandler(obk, &QAbstractButton::clicked, this, &SearchDialog::obkClick);
    auto *nk = new shell::PictureButton(u"nk"_s, texts::searchWorld, QRect(192, 112, 180, 23), this);
    shell::connectHandler(nk, &QAbstractButton::clicked, this, &SearchDialog::nkClick);
}

void SearchDialog::setResultsWindows(SearchResultsWindow *general, SearchResultsWindow *world)
{
    m_general = general;
    m_world = world;
    // The bar shows empty again once the results window is closed.
    for (SearchResultsWindow *window : {general, world})
        connect(window, &SearchResultsWindow::closed, ProgressBar, &QProgressBar::reset);
}

QString SearchDialog::searchText() const
{
    return SearchEdit->text();
}

void SearchDialog::FormActivate()
{
    shell::appearance::applyAll(SearchEdit, shell::appearance::read(shell::appearance::searchDialog));
}

void SearchDialog::obkClick()
{
    openResults(m_general);
}

void SearchDialog::nkClick()
{
    openResults(m_world);
}

void SearchDialog::openResults(SearchResultsWindow *window)
{
    // Only the empty text is refused: blanks are a text to search for.
    if (SearchEdit->text().isEmpty()) {
        shell::messages::plain(texts::enterSearchText);
        return;
    }
    // The bar runs once through the rows of the table to be searched, before the search runs.
    const int rows = window->startUpRowCount();
    ProgressBar->setRange(1, rows);
    for (int position = 1; position <= rows; ++position)
        ProgressBar->setValue(position);
    window->showModalFrom(this);
}

void SearchDialog::BitBtn1Click()
{
    close();
}

} // namespace search
