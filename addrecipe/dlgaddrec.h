#pragma once

#include "shell/window.h"
#include "store/connection.h"
#include "store/table.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace shell {
class GlyphButton;
class PictureBox;
} // namespace shell

namespace addrecipe {

// The window in which the user writes a recipe of their own, with a picture if wanted, and adds
// it to the own recipes. Both the main program and the my-recipes program have it; only what
// its close button does differs between them.
class AddRecipeWindow : public shell::FramelessWindow
{
    Q_OBJECT
public:
    // The full path of the picture file chosen last; it stays chosen for the next recipe.
    QString picturePath() const { return m_picturePath; }

    void FormCreate();
    void FormActivate() override;
    void AddPicClick();
    void AddRecClick();
    // Hides the window, and does what else the program wants done then.
    virtual void BitBtn1Click() = 0;

protected:
    // closeHintShown: whether the close button's hint shows when the pointer rests on it.
    AddRecipeWindow(const QString &objectName, bool closeHintShown);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refillList();

    store::Connection AddRecConnection;
    store::Table DataTable;
    QString m_picturePath;

    shell::GlyphButton *BitBtn1;
    QListWidget *NameListBox;
    QLineEdit *NameDB;
    QLineEdit *KaloriiDB;
    QLineEdit *PorciiDB;
    QPlainTextEdit *ProductsDB;
    QPlainTextEdit *BurnDB;
    shell::PictureBox *LoadImage;
};

} // namespace addrecipe
