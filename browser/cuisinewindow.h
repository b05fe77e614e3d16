#pragma once

#include "catalogue.h"

#include "shell/dbcontrols.h"
#include "shell/window.h"
#include "store/datasource.h"
#include "store/table.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QMenu;

namespace print {
class PrintPreview;
}

namespace shell {
class PictureBox;
class RecipeList;
} // namespace shell

namespace browser {

class AmountDialog;

// What a cuisine window uses of its program: its name (the title's start), the main window's
// shared tables and data sources, and the windows that its menu opens (looked up when needed:
// they are created after it).
struct CuisineLinks
{
    QString programName;
    store::Table &kitchen;
    store::DataSource &kitchenSource;
    store::Table &nationals;
    store::DataSource &nationalsSource;
    store::Table &favourites;
    QWidget *mainWindow;
    std::function<shell::FramelessWindow *()> settings;
    std::function<AmountDialog *()> calories;
    std::function<AmountDialog *()> portions;
    std::function<print::PrintPreview *()> preview;
};

// A cuisine window: lists the recipes of one category of its cuisine, sorted by name, and shows
// the recipe the user picks. It owns no table: it moves the main window's shared one, and its
// fields follow that table's current row. One design for all ten; the catalogue entry says how
// each chooses its category.
class CuisineWindow : public shell::FramelessWindow
{
    Q_OBJECT
public:
    CuisineWindow(const CuisineEntry &entry, const CuisineLinks &links);

    const CuisineEntry &entry() const { return m_entry; }
    // The window's table standing on the recipe that the window shows, or nullptr when it shows
    // none: nothing picked since the list was filled, or the table moved on elsewhere. The menu's
    // actions and the calories and portions dialogs act on this recipe and on no other.
    store::Table *shownRecipe() const;

    void FormCreate();
    void FormShow();
    void FormActivate() override;
    // The click handlers of the sub-category hot spots (Image1Click ...) and of the chooser.
    void subCategoryClick(const SubCategory &spot);
    void NationalsBoxClick();
    void NameListBoxClick();
    void BitBtn1Click();
    void N1Click();
    void N3Click();
    void N5Click();
    void N7Click();
    void N9Click();

    void setVisible(bool visible) override;

protected:
    void place(const QWidget *reference) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void enableRecipeActions();
    void fill(const QString &value, const QString &statusPrefix);
    void bindFields();
    void unbindFields();
    void showNothing();

    const CuisineEntry &m_entry;
    CuisineLinks m_links;
    store::Table &m_table;
    store::DataSource &m_source;
    std::optional<QString> m_shownId; // the ID of the recipe picked since the last fill
    bool m_showPending = true;        // shown after a close, not after a minimise to the tray

    shell::RecipeList *NameListBox;
    shell::DBText *NameDB;
    shell::DBEdit *KaloriiDB;
    shell::DBEdit *PorciiDB;
    shell::DBMemo *ProductsDB;
    shell::DBMemo *BurnDB;
    shell::PictureBox *LoadImage;
    QLabel *Label1;
    QComboBox *NationalsBox = nullptr;
    QMenu *PopupMenu;
};

} // namespace browser
