/*
 * Builds the favourites main window: controls laid over a painted wood background, a name list
 * filled from the favourites table, and read-only fields bound to the row the user picks. The list
 * and the table come from one name-sorted walk, so a list row number is also the table position
 * that moveTo takes. m_shownId holds the ID of the recipe on show and gates the calories, portions
 * and removal items, whose handlers find the row again by ID before they act. withTableClosed and
 * reopenTable reopen the table around outside work, refill the list and show the same recipe again
 * if its ID is still listed.
 */
#include "favorites.h"

#include "dlgaddkal.h"
#include "dlgaddpor.h"
#include "dlgprint.h"
#include "forms.h"
#include "texts.h"

#include "artwork/favourites.h"
#include "print/printpreview.h"
#include "print/printtext.h"
#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/dlgnastroiki.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "shell/recipelist.h"
#include "store/names.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace obichalnik {

namespace {

// Column names read through fieldByName; the ID's text is turned into a qint64 for m_shownId.
const QString idColumn = u"ID"_s;
const QString pictureColumn = u"Pictures"_s;

// Where the controls sit, in client coordinates; the wood's captions are placed from them.
constexpr QRect listRect{30, 26, 258, 360};
constexpr QRect nameRect{328, 28, 521, 17};
constexpr QRect kaloriiRect{303, 79, 217, 19};
constexpr QRect porciiRect{303, 128, 217, 19};
constexpr QRect productsRect{303, 182, 217, 203};
constexpr QRect burnRect{303, 424, 569, 99};
constexpr QRect kuhniaRect{56, 472, 185, 25};
constexpr QRect pictureRect{544, 88, 321, 289};
constexpr QRect previewRect{16, 424, 262, 21};

// Paints the window's wood at the given size and device pixel ratio, with each caption placed
// beside or above the control it names.
QPixmap background(QSize size, qreal dpr)
{
    using artwork::LabelStyle;
    // The method caption keeps its left edge but takes the products column's width: if
    // captionAbove gave a rectangle 569 wide, the right edge moves by 217 − 569 = −352, leaving
    // 217.
    const QRect methodCaption = shell::captionAbove(burnRect);
    return shell::woodWithCaptions(
        size, dpr,
        {{shell::captionLeftOf(listRect), texts::recipeList, LabelStyle::VerticalDown},
         {shell::captionAbove(kaloriiRect), texts::calories, LabelStyle::Heading},
         {shell::captionAbove(porciiRect), texts::portions, LabelStyle::Heading},
         {shell::captionAbove(productsRect), texts::products, LabelStyle::Heading},
         {methodCaption.adjusted(0, 0, productsRect.width() - methodCaption.width(), 0), texts::method,
          LabelStyle::Heading}},
        {pictureRect});
}

QFont captionFont()
{
    QFont font(u"Comic Sans MS"_s, 8);
    font.setBold(true);
    return font;
}

} // namespace

// Connection, DataTable and DataSource are built in their order of declaration, each from the
// address of the one before it, so that order in the header must not change.
TForm1::TForm1(Forms &forms)
    : shell::FramelessWindow(QSize(880, 554), texts::programName), Connection(texts::connectionString),
      DataTable(&Connection), DataSource(&DataTable), m_forms(forms)
{
    setObjectName(u"TForm1"_s);
    setFont(QFont(u"MS Sans Serif"_s, 8));
    DataTable.setTableName(store::names::favorites);
    // The table is opened here, yet the list stays empty until the Preview button fills it.
    DataTable.open();

    addBackground(u"BG"_s, background);
    shell::connectHandler(addCloseButton(QPoint(860, 2)), &QAbstractButton::clicked, this,
                          &TForm1::BitBtn1Click);

    NameListBox = new shell::RecipeList(listRect, this);
    shell::connectHandler(NameListBox, &shell::RecipeList::picked, this, &TForm1::NameListBoxClick);

    NameDB = new shell::DBText(this);
    NameDB->setObjectName(u"NameDB"_s);
    NameDB->setGeometry(nameRect);
    NameDB->setAlignment(Qt::AlignCenter);
    QFont nameFont(u"Comic Sans MS"_s);
    nameFont.setPixelSize(13);
    nameFont.setBold(true);
    NameDB->setFont(nameFont);
    KaloriiDB = shell::addReadOnlyField<shell::DBEdit>(u"KaloriiDB"_s, kaloriiRect, this);
    PorciiDB = shell::addReadOnlyField<shell::DBEdit>(u"PorciiDB"_s, porciiRect, this);
    ProductsDB = shell::addReadOnlyField<shell::DBMemo>(u"ProductsDB"_s, productsRect, this);
    BurnDB = shell::addReadOnlyField<shell::DBMemo>(u"BurnDB"_s, burnRect, this);
    // KuhniaDB is hidden but still bound by bindFields, so showRecipeAt can copy the cuisine into
    // Label2.
    KuhniaDB = shell::addReadOnlyField<shell::DBMemo>(u"KuhniaDB"_s, kuhniaRect, this);
    KuhniaDB->hide();
    LoadImage = new shell::PictureBox(u"LoadImage"_s, pictureRect, this);

    auto *preview = new shell::PictureButton(u"Preview"_s, texts::showRecipes, previewRect, this);
    shell::connectHandler(preview, &QAbstractButton::clicked, this, &TForm1::PreviewClick);

    // Label1 later carries the recipe count and Label2 the shown recipe's cuisine; both are
    // resized with adjustSize after each change.
    Label1 = shell::addLabel(u"Label1"_s, texts::favourites, captionFont(), QPoint(16, 534), this);
    Label2 = shell::addLabel(u"Label2"_s, texts::cuisine, captionFont(), QPoint(254, 534), this);

    createMenu();
    FormCreate();
}

// Builds the list's context menu; the object names given here are the ones updateRecipeActions
// looks up, so N1, N3 and N9 must keep their names.
void TForm1::createMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    const auto addItem = [this](const char *name, const QString &caption, const QIcon &icon,
                                void (TForm1::*handler)()) {
        QAction *action = PopupMenu->addAction(icon, caption);
        action->setObjectName(QString::fromLatin1(name));
        shell::connectHandler(action, &QAction::triggered, this, handler);
    };
    const auto addSeparator = [this](const char *name) {
        PopupMenu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    addItem("N1", texts::addCalories, artwork::menuImage(9), &TForm1::N1Click);
    addSeparator("N2");
    addItem("N3", texts::addPortions, artwork::menuImage(9), &TForm1::N3Click);
    addSeparator("N4");
    addItem("N9", texts::removeRecipe, artwork::removeRecipeImage(), &TForm1::N9Click);
    addSeparator("N8");
    addItem("N5", texts::settings, artwork::menuImage(5), &TForm1::N5Click);
    addSeparator("N6");
    addItem("N7", texts::previewAndPrint, artwork::menuImage(8), &TForm1::N7Click);
    // The request position is in the list viewport's coordinates, hence the mapping to global
    // before the menu pops up.
    connect(NameListBox, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { PopupMenu->popup(NameListBox->viewport()->mapToGlobal(position)); });
    updateRecipeActions();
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

void TForm1::place(const QWidget *reference)
{
    // Centred when first shown; afterwards the window stays where the user put it.
    if (!m_placed)
        shell::centreOn(this, reference);
    m_placed = true;
}

void TForm1::FormActivate()
{
    // The recipe-window appearance is read again on activation, so choices made in the settings
    // dialog show when this window comes back; the name gets the font alone.
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::recipeWindow);
    for (QWidget *control :
         std::initializer_list<QWidget *>{NameListBox, ProductsDB, BurnDB, KaloriiDB, PorciiDB})
        shell::appearance::applyAll(control, settings);
    shell::appearance::applyFont(NameDB, settings);
}

void TForm1::PreviewClick()
{
    // Closing and opening again gives a fresh view of the file, sorted by name as listRecipes
    // expects.
    DataTable.close();
    DataTable.setTableName(store::names::favorites);
    DataTable.open();
    DataTable.setSort(store::names::Name);
    // The picture and the cuisine stay as they were until the next pick.
    m_shownId.reset();
    // The bound fields are let go before listRecipes walks the table from first to end.
    unbindFields();
    listRecipes({});
    updateRecipeActions();
}

// Walks the table with first/next, leaving it past its last row. With three rows and keep equal to
// the second row's ID, the label shows 3 and 1 is returned; with no keep or no match the result is
// -1, and if several rows match the last one wins.
int TForm1::listRecipes(std::optional<qint64> keep)
{
    NameListBox->clear();
    int count = 0;
    int kept = -1;
    for (DataTable.first(); !DataTable.eof(); DataTable.next()) {
        NameListBox->addItem(DataTable.fieldByName(store::names::Name).text());
        if (keep && DataTable.fieldByName(idColumn).text().toLongLong() == *keep)
            kept = count;
        ++count;
    }
    Label1->setText(texts::countStart + QString::number(count) + texts::countEnd);
    Label1->adjustSize();
    return kept;
}

void TForm1::NameListBoxClick()
{
    // currentRow is -1 when no row is current; then nothing changes.
    const int row = NameListBox->currentRow();
    if (row >= 0)
        showRecipeAt(row);
}

// The list row is used directly as the table position, which holds while the list came from the
// table's present order. Fields are bound before the move so they show the new row; the cuisine is
// read from KuhniaDB after it, so it belongs to this row.
void TForm1::showRecipeAt(int row)
{
    bindFields();
    DataTable.moveTo(row);
    m_shownId = DataTable.fieldByName(idColumn).text().toLongLong();
    const store::Field picture = DataTable.fieldByName(pictureColumn);
    LoadImage->setVisible(!picture.isNull());
    shell::LoadJpegFromField(LoadImage, picture);
    Label2->setText(texts::cuisineStart + KuhniaDB->toPlainText());
    Label2->adjustSize();
    updateRecipeActions();
}

// Unlike PreviewClick, also lets go of the cuisine field and empties the picture and the cuisine
// caption.
void TForm1::showNothing()
{
    m_shownId.reset();
    unbindFields();
    KuhniaDB->unbind();
    LoadImage->hide();
    LoadImage->setPicture({});
    Label2->setText(texts::cuisine);
    Label2->adjustSize();
    updateRecipeActions();
}

// Binds six columns including Kuhnia, while unbindFields lets go of five; the cuisine field is
// unbound only in showNothing.
void TForm1::bindFields()
{
    ProductsDB->bind(&DataSource, store::names::Products);
    BurnDB->bind(&DataSource, store::names::Burn);
    NameDB->bind(&DataSource, store::names::Name);
    KaloriiDB->bind(&DataSource, store::names::Kalorii);
    PorciiDB->bind(&DataSource, store::names::Porcii);
    KuhniaDB->bind(&DataSource, store::names::Kuhnia);
}

void TForm1::unbindFields()
{
    NameDB->unbind();
    ProductsDB->unbind();
    BurnDB->unbind();
    KaloriiDB->unbind();
    PorciiDB->unbind();
}

// Calories, portions and removal are offered only for the recipe that the window shows.
void TForm1::updateRecipeActions()
{
    for (const QString &name : {u"N1"_s, u"N3"_s, u"N9"_s})
        PopupMenu->findChild<QAction *>(name)->setEnabled(m_shownId.has_value());
}

bool TForm1::moveToRecipe(qint64 id)
{
    return DataTable.locate(idColumn, QString::number(id));
}

// Reopens under the current table name and refills; if the shown ID is no longer listed, or none
// was held, the window falls back to showing nothing.
void TForm1::reopenTable()
{
    DataTable.close();
    DataTable.open();
    // The same name order as a fill, so that the list and the table keep agreeing.
    DataTable.setSort(store::names::Name);
    const int row = listRecipes(m_shownId);
    if (row < 0) {
        showNothing();
        return;
    }
    NameListBox->setCurrentRow(row);
    showRecipeAt(row);
}

// On success the table is reopened once; on failure it is reopened inside guarded and the original
// exception is rethrown to the caller.
void TForm1::withTableClosed(const std::function<void()> &work)
{
    DataTable.close();
    try {
        work();
    } catch (...) {
        // The window stays usable and shows what is stored; should reading it fail too, both
        // errors are told.
        shell::guarded([this] { reopenTable(); });
        throw;
    }
    reopenTable();
}

void TForm1::N1Click()
{
    // The row is found again by ID because listRecipes leaves the table past its end; the dialog
    // gets the ID and the current calories text, and nothing opens if the recipe is gone.
    if (m_shownId && moveToRecipe(*m_shownId))
        m_forms.Form7->open(*m_shownId, DataTable.fieldByName(store::names::Kalorii).text());
}

void TForm1::N3Click()
{
    if (m_shownId && moveToRecipe(*m_shownId))
        m_forms.Form13->open(*m_shownId, DataTable.fieldByName(store::names::Porcii).text());
}

void TForm1::N9Click()
{
    // Asks before looking the row up; a No, or no recipe shown, leaves everything as it was.
    if (!m_shownId || !shell::messages::confirm(texts::confirmRemoval))
        return;
    if (!moveToRecipe(*m_shownId))
        return;
    DataTable.deleteCurrent();
    // Clearing the ID first makes reopenTable find no kept row, so the window ends by showing
    // nothing.
    m_shownId.reset();
    reopenTable();
    shell::messages::plain(texts::removed);
}

void TForm1::N5Click()
{
    m_forms.Form12->showCentredOn(this);
}

void TForm1::N7Click()
{
    print::PrintPreview *preview = m_forms.Form2;
    // The print text is built from the controls, not the table, in the order name, calories,
    // portions, products, method.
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
    // Queued, so quit runs after the close event has been handled and control is back in the event
    // loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace obichalnik
