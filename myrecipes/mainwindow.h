#pragma once

#include "shell/dbcontrols.h"
#include "shell/window.h"
#include "store/connection.h"
#include "store/datasource.h"
#include "store/table.h"

#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace shell {
class PictureBox;
class RecipeList;
} // namespace shell

namespace goshtavnik {

class Forms;

// The main window of the my-recipes program: lists the user's own recipes by name, shows the
// one picked with its picture, and from the list's menu changes, removes and prints it.
class TForm1 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit TForm1(Forms &forms);

    store::Connection GoshtavnikConnection;
    store::Table DataTable;
    store::DataSource DataSource;

    // The table standing on the recipe that the user picked in the list and the window shows, or
    // nullptr when no recipe is picked (at start, and after every listing). Changing and removing
    // act on this recipe and on no other.
    store::Table *shownRecipe();
    // Lists the names of the table's rows again, from its first row to its last in its current
    // order; no entry stays picked and the table ends on its last row.
    void relist();

    void FormCreate();
    void FormActivate() override;
    void PreviewClick();
    void NameListBoxClick();
    void AddRecClick();
    void N5Click();
    void N3Click();
    void N1Click();
    void N7Click();
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void enableRecipeActions();
    void bindFields();
    void unbindFields();
    void showCount(int count);

    Forms &m_forms;
    std::optional<QString> m_shownId; // the ID of the recipe picked since the last listing

    shell::RecipeList *NameListBox;
    shell::DBText *NameDB;
    shell::DBEdit *KaloriiDB;
    shell::DBEdit *PorciiDB;
    shell::DBMemo *ProductsDB;
    shell::DBMemo *BurnDB;
    shell::PictureBox *LoadImage;
    QLabel *Label1;
    QMenu *PopupMenu;
    QAction *N5;
    QAction *N3;
};

} // namespace goshtavnik
