#pragma once

#include "shell/window.h"

#include <QPoint>

#include <optional>

class QLineEdit;

namespace obichalnik {

class TForm1;

// What differs between the favourites program's calories and portions dialogs.
struct AmountDialogProfile
{
    const char *windowClass;
    QString title;  // the title strip's artwork
    QString column; // the column written
    QPoint okPosition;
};

namespace amountProfiles {
extern const AmountDialogProfile calories, portions;
}

// One of the two small dialogs in which the user sets a favourite's calories or portions. It
// holds the recipe it was opened for by its ID and writes the text as typed into that recipe,
// then compacts the favourites file and has the main window read it again.
class AmountDialog : public shell::FramelessWindow
{
    Q_OBJECT
public:
    AmountDialog(const AmountDialogProfile &profile, TForm1 &main);

    // Prefills the recipe's value and holds the recipe; shown without being modal.
    void open(qint64 recipeId, const QString &value);

    void FormCreate();
    void FormActivate() override;
    void OkClick();
    void OtkazClick();
    void CompactFavorites();

protected:
    void place(const QWidget *reference) override;

private:
    const AmountDialogProfile &m_profile;
    TForm1 &m_main;
    std::optional<qint64> m_recipeId;
    QString m_dataSource; // the file that the main window's connection names
    bool m_placed = false;
    QLineEdit *Edit1;
};

} // namespace obichalnik
