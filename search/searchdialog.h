#pragma once

#include "shell/window.h"

class QLineEdit;
class QProgressBar;

namespace search {

class SearchResultsWindow;

// The search dialog: the user types part of a recipe name and picks the table to look in; the
// chosen results window does the search.
class SearchDialog : public shell::FramelessWindow
{
    Q_OBJECT
public:
    SearchDialog();

    // The results windows are created after this dialog.
    void setResultsWindows(SearchResultsWindow *general, SearchResultsWindow *world);
    QString searchText() const;

    void FormActivate() override;
    void obkClick();
    void nkClick();
    void BitBtn1Click();

private:
    void openResults(SearchResultsWindow *window);

    QLineEdit *SearchEdit;
    QProgressBar *ProgressBar;
    SearchResultsWindow *m_general = nullptr;
    SearchResultsWindow *m_world = nullptr;
};

} // namespace search
