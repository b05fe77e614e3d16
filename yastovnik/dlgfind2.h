#pragma once

#include "search/resultswindow.h"

#include <QPointer>

namespace yastovnik {

// The results window over the world-cuisine recipes; it opens centred over the main window.
class TForm19 final : public search::SearchResultsWindow
{
    Q_OBJECT
public:
    TForm19(const search::SearchDialog &dialog, QWidget *mainWindow);

protected:
    void place(const QWidget *reference) override;

private:
    QPointer<QWidget> m_mainWindow;
};

} // namespace yastovnik
