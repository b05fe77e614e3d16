/*
 * Builds the my-recipes main window, which lists the user's own recipes by name, shows the one
 * picked and offers adding, changing, removal, printing and settings. A pick binds the read-only
 * fields, moves the table to the list row and keeps the row's ID text in m_shownId. shownRecipe
 * accepts the table only while its current row still carries that ID in browse state, and both
 * change and removal go through it, so they reach only the recipe on show. relist empties
 * m_shownId, which disables those actions until the next pick.
 */
#include "mainwindow.h"

#include "dlgchange.h"
#include "dlgprint.h"
#include "forms.h"
#include "texts.h"
#include "tform3.h"

#include "artwork/recipeactions.h"
#include "print/printtext.h"
#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/dlgnastroiki.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/messages.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "shell/recipelist.h"
#include "store/names.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace goshtavnik {

namespace {

const QString idColumn = u"ID"_s;
const QString pictureColumn = u"Pictures"_s;

// Where the controls sit, in client coordinates; the background's captions and frame are placed
// from the same rectangles.
namespace layout {
constexpr QSize client(879, 553);
constexpr QRect NameListBox(32, 32, 257, 353);
constexpr QRect NameDB(304, 32, 569, 17);
constexpr QRect KaloriiDB(304, 80, 217, 19);
constexpr QRect PorciiDB(304, 128, 217, 19);
constexpr QRect ProductsDB(304, 184, 217, 201);
constexpr QRect BurnDB(304, 424, 569, 97);
constexpr QRect LoadImage(544, 88, 321, 293);
constexpr QRect Preview(16, 424, 262, 21);
constexpr QRect AddRec(16, 456, 262, 21);
constexpr QPoint Label1(16, 534);
constexpr QPoint BitBtn1(858, 2);
} // namespace layout

QPixmap background(QSize size, qreal dpr)
{
    using artwork::LabelStyle;
    using shell::captionAbove;
    // Static, so the caption list is built on the first paint only.
    static const QList<shell::Caption> captions{
        {captionAbove(layout::KaloriiDB), texts::calories, LabelStyle::Heading},
        {captionAbove(layout::PorciiDB), texts::portions, LabelStyle::Heading},
        {captionAbove(layout::ProductsDB), texts::products, LabelStyle::Heading},
        {captionAbove(layout::BurnDB), texts::method, LabelStyle::Heading},
        {shell::captionLeftOf(layout::NameListBox), texts::recipeList, LabelStyle::VerticalDown},
    };
    return shell::woodWithCaptions(size, dpr, captions, {layout::LoadImage});
}

} // namespace

// GoshtavnikConnection, DataTable and DataSource are built in declaration order, each from the one
// before, so their order in the header matters.
TForm1::TForm1(Forms &forms)
    : shell::FramelessWindow(layout::client, texts::programName), GoshtavnikConnection(texts::connection),
      DataTable(&GoshtavnikConnection), DataSource(&DataTable), m_forms(forms)
{
    setObjectName(u"TForm1"_s);
    setFont(QFont(u"MS Sans Serif"_s, 8));
    DataTable.setTableName(store::names::myRecipes);
    // The list stays empty until the Preview button fills it.
    DataTable.open();

    addBackground(u"BG"_s, background);
    shell::connectHandler(addCloseButton(layout::BitBtn1), &QAbstractButton::clicked, this,
                          &TForm1::BitBtn1Click);

    NameListBox = new shell::RecipeList(layout::NameListBox, this);
    shell::connectHandler(NameListBox, &shell::RecipeList::picked, this, &TForm1::NameListBoxClick);

    NameDB = new shell::DBText(this);
    NameDB->setObjectName(u"NameDB"_s);
    NameDB->setGeometry(layout::NameDB);
    NameDB->setAlignment(Qt::AlignCenter);
    QFont nameFont(u"Comic Sans MS"_s);
    nameFont.setPixelSize(11);
    nameFont.setBold(true);
    NameDB->setFont(nameFont);
    KaloriiDB = shell::addReadOnlyField<shell::DBEdit>(u"KaloriiDB"_s, layout::KaloriiDB, this);
    PorciiDB = shell::addReadOnlyField<shell::DBEdit>(u"PorciiDB"_s, layout::PorciiDB, this);
    ProductsDB = shell::addReadOnlyField<shell::DBMemo>(u"ProductsDB"_s, layout::ProductsDB, this);
    BurnDB = shell::addReadOnlyField<shell::DBMemo>(u"BurnDB"_s, layout::BurnDB, this);
    LoadImage = new shell::PictureBox(u"LoadImage"_s, layout::LoadImage, this);

    auto *preview = new shell::PictureButton(u"Preview"_s, texts::showRecipes, layout::Preview, this);
    shell::connectHandler(preview, &QAbstractButton::clicked, this, &TForm1::PreviewClick);
    auto *addRec = new shell::PictureButton(u"AddRec"_s, texts::addRecipe, layout::AddRec, this);
    shell::connectHandler(addRec, &QAbstractButton::clicked, this, &TForm1::AddRecClick);

    QFont labelFont(u"Comic Sans MS"_s, 8);
    labelFont.setBold(true);
    Label1 = shell::addLabel(u"Label1"_s, texts::myRecipes, labelFont, layout::Label1, this);

    createMenu();
    FormCreate();
}

void TForm1::createMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    // Returns the action so that N5 and N3 can be kept and enabled later.
    const auto addItem = [this](const char *name, const QString &caption, const QIcon &image,
                                void (TForm1::*handler)()) {
        QAction *action = PopupMenu->addAction(image, caption);
        action->setObjectName(QString::fromLatin1(name));
        shell::connectHandler(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto addSeparator = [this](const char *name) {
        PopupMenu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    N5 = addItem("N5", texts::changeRecipe, artwork::recipeActionImage(artwork::RecipeAction::Change),
                 &TForm1::N5Click);
    addSeparator("N2");
    N3 = addItem("N3", texts::removeRecipe, artwork::recipeActionImage(artwork::RecipeAction::Remove),
                 &TForm1::N3Click);
    addSeparator("N4");
    addItem("N1", texts::settings, artwork::menuImage(5), &TForm1::N1Click);
    addSeparator("N6");
    addItem("N7", texts::previewAndPrint, artwork::menuImage(8), &TForm1::N7Click);
    // The recipe items are checked again each time the menu is about to open, so a table moved
    // since the last check is seen.
    connect(PopupMenu, &QMenu::aboutToShow, this, &TForm1::enableRecipeActions);
    connect(NameListBox, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { PopupMenu->popup(NameListBox->viewport()->mapToGlobal(position)); });
}

// Changing and removing are offered only while the window shows a recipe that the user picked,
// so that they can never reach a recipe the user does not see. A first recipe, added and listed
// during the run, can so be changed and removed at once.
void TForm1::enableRecipeActions()
{
    const bool shown = shownRecipe() != nullptr;
    N5->setEnabled(shown);
    N3->setEnabled(shown);
}

// Returns the table when it still stands on the picked recipe, otherwise null: an ID must be held,
// the table must have a current row and be browsing rather than editing, and that row's ID text
// must equal the held one.
store::Table *TForm1::shownRecipe()
{
    if (!m_shownId || !DataTable.hasCurrentRow() || DataTable.state() != store::DataSet::State::Browse)
        return nullptr;
    return DataTable.fieldByName(idColumn).text() == *m_shownId ? &DataTable : nullptr;
}

void TForm1::FormCreate()
{
    shell::cursors::registerCursor(u"Malet"_s, shell::CursorId::Malet);
    shell::cursors::registerCursor(u"Pro"_s, shell::CursorId::Pro);
    shell::cursors::registerCursor(u"Burn"_s, shell::CursorId::Burn);
    shell::cursors::setOn(NameListBox, shell::CursorId::Malet);
    shell::cursors::setOn(ProductsDB, shell::CursorId::Pro);
    shell::cursors::setOn(BurnDB, shell::CursorId::Burn);
}

void TForm1::FormActivate()
{
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::plainRecipeWindow);
    for (QWidget *control : {static_cast<QWidget *>(NameListBox), static_cast<QWidget *>(ProductsDB),
                             static_cast<QWidget *>(BurnDB), static_cast<QWidget *>(KaloriiDB),
                             static_cast<QWidget *>(PorciiDB)})
        shell::appearance::applyAll(control, settings);
    shell::appearance::applyFont(NameDB, settings);
    // Activation re-checks the actions, as another window may have moved the table meanwhile.
    enableRecipeActions();
}

void TForm1::PreviewClick()
{
    // A new snapshot, which holds the recipes added since the last one.
    DataTable.close();
    DataTable.setTableName(store::names::myRecipes);
    DataTable.open();
    DataTable.setSort(store::names::Name);
    // Fields are let go before relist walks the table from first to end.
    unbindFields();
    relist();
    // The count is taken from the list just filled.
    showCount(NameListBox->count());
}

// Forgets the shown recipe first, then refills the list in the table's order and disables the
// recipe actions; it neither unbinds the fields nor hides the picture.
void TForm1::relist()
{
    m_shownId.reset();
    NameListBox->clear();
    for (DataTable.first(); !DataTable.eof(); DataTable.next())
        NameListBox->addItem(DataTable.fieldByName(store::names::Name).text());
    enableRecipeActions();
}

void TForm1::showCount(int count)
{
    Label1->setText(texts::countPrefix + QString::number(count) + texts::countSuffix);
    Label1->adjustSize();
}

void TForm1::NameListBoxClick()
{
    const int index = NameListBox->currentRow();
    if (index < 0)
        return;
    bindFields();
    // The list row is used as the table position, which holds while the list came from the table's
    // present order; the fields were bound just before so they follow the move.
    DataTable.moveTo(index);
    m_shownId = DataTable.fieldByName(idColumn).text();
    enableRecipeActions();
    const store::Field picture = DataTable.fieldByName(pictureColumn);
    // The picture box is hidden when the row holds no picture.
    LoadImage->setVisible(!picture.isNull());
    shell::LoadJpegFromField(LoadImage, picture);
}

void TForm1::bindFields()
{
    ProductsDB->bind(&DataSource, store::names::Products);
    BurnDB->bind(&DataSource, store::names::Burn);
    NameDB->bind(&DataSource, store::names::Name);
    KaloriiDB->bind(&DataSource, store::names::Kalorii);
    PorciiDB->bind(&DataSource, store::names::Porcii);
}

void TForm1::unbindFields()
{
    NameDB->unbind();
    ProductsDB->unbind();
    BurnDB->unbind();
    KaloriiDB->unbind();
    PorciiDB->unbind();
}

void TForm1::AddRecClick()
{
    // The add-recipe window comes up where this window was; its close button brings this back.
    m_forms.Form3->showCentredOn(this);
    // The add window is centred on this one before it hides.
    hide();
}

void TForm1::N5Click()
{
    // Checked again here because the menu's enabling is only as fresh as its last opening; Form4
    // reads the recipe's ID from the table's current row, which shownRecipe has just confirmed.
    if (shownRecipe())
        m_forms.Form4->changeRecipe(this);
}

void TForm1::N3Click()
{
    store::Table *recipe = shownRecipe();
    // Checked before asking; with nothing shown no question appears.
    if (!recipe || !shell::messages::confirm(texts::removeQuestion))
        return;
    recipe->deleteCurrent();
    recipe->refresh(); // keeps the name order
    relist();
    // The count is taken from the table's record count after the removal.
    showCount(DataTable.recordCount());
    shell::messages::plain(texts::removed);
}

void TForm1::N1Click()
{
    m_forms.Form2->showCentredOn(this);
}

void TForm1::N7Click()
{
    TForm5 *preview = m_forms.Form5;
    // Prints from the controls' current text, in the order name, calories, portions, products,
    // method.
    preview->setText(print::printText({NameDB->text(), KaloriiDB->text(), PorciiDB->text(),
                                       ProductsDB->toPlainText(), BurnDB->toPlainText()}));
    preview->showModalFrom(this);
}

void TForm1::BitBtn1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    // Queued, so quit runs after the close event has been handled.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace goshtavnik
