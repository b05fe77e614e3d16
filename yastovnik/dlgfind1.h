#pragma once

#include "search/resultswindow.h"

namespace yastovnik {

// The results window over the general recipes; it opens at its own place on the screen.
class TForm18 final : public search::SearchResultsWindow
{
    Q_OBJECT
public:
    explicit TForm18(const search::SearchDialog &dialog);

protected:
    void place(const QWidget *reference) override;
};

} // namespace yastovnik
