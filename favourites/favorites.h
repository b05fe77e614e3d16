#pragma once

#include "shell/dbcontrols.h"
#include "shell/recipelist.h"
#include "shell/window.h"
#include "store/connection.h"
#include "store/datasource.h"
#include "store/table.h"

#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace shell {
class PictureBox;
}

namespace obichalnik {

class Forms;

// The favourites main window: lists the favourite recipes by name, shows the one picked with its
// picture, and from the list's menu changes its calories or portions, removes it, prints it or
// opens the settings. The list and the table always hold the same rows in the same name order,
// so a pick shows the recipe clicked; the actions on a recipe act only on the one shown.
class TForm1 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit TForm1(Forms &forms);

    store::Connection Connection;
    store::Table DataTable;
    store::DataSource DataSource;

    // The ID of the recipe that the window shows, if it shows one.
    std::optional<qint64> shownRecipe() const { return m_shownId; }
    // Puts the table on the recipe with that ID; false when the table does not hold it.
    bool moveToRecipe(qint64 id);
    // Lets go of the file for the work, then opens the table again and lists it anew, showing the
    // same recipe if it is still there; the table is opened again also when the work fails.
    void withTableClosed(const std::function<void()> &work);

    void FormCreate();
    void FormActivate() override;
    void PreviewClick();
    void NameListBoxClick();
    void N1Click();
    void N3Click();
    void N9Click();
    void N5Click();
    void N7Click();
    void BitBtn1Click();

protected:
    void place(const QWidget *reference) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void reopenTable();
    // Lists the table's rows in its order and counts them in Label1; returns the list row of
    // the recipe with the kept ID, or -1.
    int listRecipes(std::optional<qint64> keep);
    void showRecipeAt(int row);
    void showNothing();
    void bindFields();
    void unbindFields();
    void updateRecipeActions();

    Forms &m_forms;
    std::optional<qint64> m_shownId;
    bool m_placed = false;

    shell::RecipeList *NameListBox;
    shell::DBText *NameDB;
    shell::DBEdit *KaloriiDB;
    shell::DBEdit *PorciiDB;
    shell::DBMemo *ProductsDB;
    shell::DBMemo *BurnDB;
    shell::DBMemo *KuhniaDB;
    shell::PictureBox *LoadImage;
    QLabel *Label1;
    QLabel *Label2;
    QMenu *PopupMenu;
};

} // namespace obichalnik
