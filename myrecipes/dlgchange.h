#pragma once

#include "shell/window.h"

#include <QList>
#include <QVariant>

#include <utility>

class QLineEdit;
class QPlainTextEdit;

namespace goshtavnik {

class TForm1;

// The change-recipe dialog: five fields holding the columns of one own recipe, and beside each a
// painted button that writes that one column at once. It works on the main window's table and
// holds its recipe by ID, so the main list's refill after each write cannot move a later write
// onto another recipe.
class TForm4 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit TForm4(TForm1 &main);

    // One hot spot over a painted button: the field it reads and the column it writes.
    struct Spot
    {
        const char *control;
        QPoint position;
        QString hint;
        const char *field;
        QString column;
        QString message;
    };
    static const QList<Spot> &spots();

    // Fills the fields from the recipe that the main window shows and shows the dialog modally.
    void changeRecipe(QWidget *opener);

    void FormActivate() override;
    // Image1Click ... Image5Click.
    void ImageClick(const Spot &spot);
    void BitBtn1Click();

private:
    void locateRecipe();
    QString fieldText(const char *field) const;
    void setFieldText(const char *field, const QString &text);
    void restoreWritten();

    TForm1 &m_main;
    QString m_recipeId;
    // What each column written during this visit held when the dialog opened, NULL included.
    QList<std::pair<QString, QVariant>> m_before;

    QLineEdit *NameDB;
    QLineEdit *KaloriiDB;
    QLineEdit *PorciiDB;
    QPlainTextEdit *ProductsDB;
    QPlainTextEdit *BurnDB;
};

} // namespace goshtavnik
