#pragma once

#include "shell/window.h"

class QLineEdit;
class QProgressBar;

namespace search {
class SearchResultsWindow;
}

namespace yastovnik {

// The search dialog: the user types part of a recipe name and picks the table to look in; the
// chosen results window does the search.
class TForm17 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    TForm17();

    // The results windows are created after this dialog.
    void setResultsWindows(search::SearchResultsWindow *general, search::SearchResultsWindow *world);
    QString searchText() const;

    void FormActivate() override;
    void obkClick();
    void nkClick();
    void BitBtn1Click();

private:
    void openResults(search::SearchResultsWindow *window);

    QLineEdit *SearchEdit;
    QProgressBar *ProgressBar;
    search::SearchResultsWindow *m_general = nullptr;
    search::SearchResultsWindow *m_world = nullptr;
};

} // namespace yastovnik
