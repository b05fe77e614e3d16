#pragma once

#include "shell/window.h"

#include <QPointer>

class QLineEdit;

namespace browser {

class CuisineWindow;

// One of the two small dialogs in which the user corrects a recipe's calories or portions.
struct AmountDialogProfile
{
    const char *windowClass;
    QString title;  // the title strip's artwork
    QString column; // the column written
};

namespace amountProfiles {
extern const AmountDialogProfile calories, portions;
}

// Opened, not modally, from a cuisine window's menu with the shown recipe's value; writes the
// text as typed into the recipe that the window shows when the user confirms.
class AmountDialog : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit AmountDialog(const AmountDialogProfile &profile, QWidget *parent = nullptr);

    // Prefills the value of the recipe the window shows and remembers the window.
    void open(CuisineWindow *browser);

    void OkClick();
    void OtkazClick();

private:
    const AmountDialogProfile &m_profile;
    QPointer<CuisineWindow> m_browser;
    QLineEdit *Edit1;
};

} // namespace browser
