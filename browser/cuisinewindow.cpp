#include "cuisinewindow.h"

#include "amountdialog.h"
#include "cuisineartwork.h"
#include "cuisinelayout.h"
#include "favourites.h"
#include "texts.h"

#include "print/printpreview.h"
#include "print/printtext.h"
#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/guard.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "shell/recipelist.h"
#include "store/names.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace browser {

namespace {

const QString idColumn = u"ID"_s;
const QString pictureColumn = u"Pictures"_s;

QString quotedLiteral(QString text)
{
    return u'\'' + text.replace(u'\'', u"''"_s) + u'\'';
}

} // namespace

CuisineWindow::CuisineWindow(const CuisineEntry &entry, const CuisineLinks &links)
    : shell::FramelessWindow(layout::client, links.programName + texts::titleSeparator + entry.title),
      m_entry(entry), m_links(links),
      m_table(entry.table == RecipeTable::Kitchen ? links.kitchen : links.nationals),
      m_source(entry.table == RecipeTable::Kitchen ? links.kitchenSource : links.nationalsSource)
{
    setObjectName(u"TForm%1"_s.arg(entry.form));
    addBackground(u"BG"_s, [&entry](QSize size, qreal dpr) { return cuisineBackground(entry, size, dpr); });
    shell::connectHandler(addCloseButton(layout::closeButton), &QAbstractButton::clicked, this,
                          &CuisineWindow::BitBtn1Click);

    NameListBox = new shell::RecipeList(layout::list(entry.listWidth), this);
    shell::connectHandler(NameListBox, &shell::RecipeList::picked, this, &CuisineWindow::NameListBoxClick);

    NameDB = new shell::DBText(this);
    NameDB->setObjectName(u"NameDB"_s);
    NameDB->setGeometry(entry.nameRect);
    NameDB->setAlignment(Qt::AlignCenter);
    QFont nameFont = NameDB->font();
    nameFont.setPointSize(10);
    nameFont.setBold(true);
    NameDB->setFont(nameFont);
    KaloriiDB = shell::addReadOnlyField<shell::DBEdit>(u"KaloriiDB"_s, layout::kalorii, this);
    PorciiDB = shell::addReadOnlyField<shell::DBEdit>(u"PorciiDB"_s, layout::porcii, this);
    ProductsDB = shell::addReadOnlyField<shell::DBMemo>(u"ProductsDB"_s, layout::products, this);
    BurnDB = shell::addReadOnlyField<shell::DBMemo>(u"BurnDB"_s, layout::burn, this);

    LoadImage = new shell::PictureBox(u"LoadImage"_s, layout::picture, this);

    Label1 = new QLabel(texts::statusStart, this);
    Label1->setObjectName(u"Label1"_s);
    QFont statusFont(u"Comic Sans MS"_s, 8);
    statusFont.setBold(true);
    Label1->setFont(statusFont);
    Label1->move(entry.statusPosition);
    Label1->adjustSize();

    for (const SubCategory &spot : entry.subCategories) {
        auto *hotSpot = new shell::HotSpot(QString::fromLatin1(spot.control), spot.rect, this);
        connect(hotSpot, &shell::HotSpot::clicked, this,
                [this, &spot] { shell::guarded([&] { subCategoryClick(spot); }); });
    }
    if (entry.chooser == Chooser::Countries) {
        NationalsBox = new QComboBox(this);
        NationalsBox->setObjectName(u"NationalsBox"_s);
        NationalsBox->setGeometry(layout::countryChooser);
        NationalsBox->setIconSize(QSize(16, 16));
        NationalsBox->setMaxVisibleItems(8);
        // A list below the box, eight countries high, rather than a menu of all thirty.
        NationalsBox->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
        // A country without a flag keeps the flag's room, so that the names stay in line.
        QPixmap noFlag(16, 16);
        noFlag.fill(Qt::transparent);
        for (const Country &country : catalogue::countries()) {
            NationalsBox->addItem(country.flag >= 0 ? artwork::flag(country.flag) : QIcon(noFlag),
                                  country.caption, country.flag);
        }
        NationalsBox->setPlaceholderText(texts::chooseCountry);
        NationalsBox->setCurrentIndex(-1);
        shell::connectHandler(NationalsBox, &QComboBox::activated, this, &CuisineWindow::NationalsBoxClick);
    }
    createMenu();
    FormCreate();
}

void CuisineWindow::createMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    const auto addItem = [this](const char *name, const QString &caption, int image,
                                void (CuisineWindow::*handler)()) {
        QAction *action = PopupMenu->addAction(artwork::menuImage(image), caption);
        action->setObjectName(QString::fromLatin1(name));
        shell::connectHandler(action, &QAction::triggered, this, handler);
    };
    const auto addSeparator = [this](const char *name) {
        PopupMenu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    addItem("N1", texts::addCalories, 9, &CuisineWindow::N1Click);
    addSeparator("N2");
    addItem("N3", texts::addPortions, 9, &CuisineWindow::N3Click);
    addSeparator("N4");
    addItem("N5", texts::addToFavourites, 10, &CuisineWindow::N5Click);
    addSeparator("N6");
    addItem("N7", texts::settings, 5, &CuisineWindow::N7Click);
    addSeparator("N8");
    addItem("N9", texts::previewAndPrint, 8, &CuisineWindow::N9Click);
    connect(PopupMenu, &QMenu::aboutToShow, this, &CuisineWindow::enableRecipeActions);
    connect(NameListBox, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { PopupMenu->popup(NameListBox->viewport()->mapToGlobal(position)); });
}

// The actions on a recipe are greyed while the window shows none, so that they can never reach a
// recipe that the user does not see.
void CuisineWindow::enableRecipeActions()
{
    const bool shown = shownRecipe() != nullptr;
    for (const QString &name : {u"N1"_s, u"N3"_s, u"N5"_s})
        PopupMenu->findChild<QAction *>(name)->setEnabled(shown);
}

void CuisineWindow::FormCreate()
{
    shell::cursors::registerCursor(u"Malet"_s, shell::CursorId::Malet);
    shell::cursors::registerCursor(u"Pro"_s, shell::CursorId::Pro);
    shell::cursors::registerCursor(u"Burn"_s, shell::CursorId::Burn);
    shell::cursors::setOn(NameListBox, shell::CursorId::Malet);
    shell::cursors::setOn(ProductsDB, shell::CursorId::Pro);
    shell::cursors::setOn(BurnDB, shell::CursorId::Burn);
}

void CuisineWindow::setVisible(bool visible)
{
    // A window shown again after its close starts afresh; one restored from the tray does not.
    if (visible && !isVisible() && m_showPending) {
        m_showPending = false;
        shell::guarded([this] { FormShow(); });
    }
    shell::FramelessWindow::setVisible(visible);
}

void CuisineWindow::closeEvent(QCloseEvent *event)
{
    m_showPending = true;
    // Hidden fields need not follow the shared table while other windows move it.
    unbindFields();
    event->accept();
}

void CuisineWindow::place(const QWidget *reference)
{
    if (m_entry.screenPosition)
        move(*m_entry.screenPosition);
    else
        shell::centreOn(this, reference);
}

void CuisineWindow::FormShow()
{
    if (m_entry.chooser == Chooser::OnShow) {
        fill(m_entry.value, m_entry.value + u"  "_s);
        return;
    }
    m_shownId.reset();
    NameListBox->clear();
    unbindFields();
}

void CuisineWindow::FormActivate()
{
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::recipeWindow);
    for (QWidget *control : {static_cast<QWidget *>(NameListBox), static_cast<QWidget *>(ProductsDB),
                             static_cast<QWidget *>(BurnDB), static_cast<QWidget *>(KaloriiDB),
                             static_cast<QWidget *>(PorciiDB)})
        shell::appearance::applyAll(control, settings);
    shell::appearance::applyFont(NameDB, settings);
}

void CuisineWindow::subCategoryClick(const SubCategory &spot)
{
    fill(spot.value, spot.value + u"  "_s);
}

void CuisineWindow::NationalsBoxClick()
{
    const QString value = catalogue::countryValue(NationalsBox->currentText());
    fill(value, value + u' ');
}

void CuisineWindow::fill(const QString &value, const QString &statusPrefix)
{
    m_shownId.reset();
    // Controls of other windows bound to the shared table follow its cursor: they see the filled
    // list's end as one change, not every step (each of which would make them read the table).
    const QSignalBlocker quiet(&m_table);
    m_table.close();
    m_table.setTableName(m_entry.table == RecipeTable::Kitchen ? store::names::kitchen
                                                               : store::names::nationals);
    m_table.openLazily(); // filtered at once: only the category's rows are read
    m_table.first();
    m_table.setFiltered(false);
    m_table.setFilter(texts::filterPrefix + quotedLiteral(value));
    m_table.setFiltered(true);
    m_table.setSort(store::names::Name);
    NameListBox->clear();
    unbindFields();
    int count = 0;
    while (!m_table.eof()) {
        // A row without a name is listed as an empty entry, as every other list does, so that it
        // cannot hide the rest of its category.
        NameListBox->addItem(m_table.fieldByName(store::names::Name).text());
        m_table.next();
        ++count;
    }
    Label1->setText(statusPrefix + QString::number(count) + texts::recipesWord);
    Label1->adjustSize();
    emit m_table.dataChanged();
}

void CuisineWindow::NameListBoxClick()
{
    const int index = NameListBox->currentRow();
    if (index < 0)
        return;
    // The list holds the table's rows in the table's order. When the table no longer holds that
    // name at that place (another window listed another category since), show nothing rather
    // than some other recipe.
    if (!m_table.isOpen() || index >= m_table.recordCount()) {
        showNothing();
        return;
    }
    m_table.moveTo(index);
    if (m_table.fieldByName(store::names::Name).text() != NameListBox->item(index)->text()) {
        showNothing();
        return;
    }
    bindFields();
    m_shownId = m_table.fieldByName(idColumn).text();
    const store::Field picture = m_table.fieldByName(pictureColumn);
    LoadImage->setVisible(!picture.isNull());
    shell::LoadJpegFromField(LoadImage, picture);
}

store::Table *CuisineWindow::shownRecipe() const
{
    if (!m_shownId || !m_table.hasCurrentRow() || m_table.state() != store::DataSet::State::Browse)
        return nullptr;
    return m_table.fieldByName(idColumn).text() == *m_shownId ? &m_table : nullptr;
}

void CuisineWindow::bindFields()
{
    ProductsDB->bind(&m_source, store::names::Products);
    BurnDB->bind(&m_source, store::names::Burn);
    NameDB->bind(&m_source, store::names::Name);
    KaloriiDB->bind(&m_source, store::names::Kalorii);
    PorciiDB->bind(&m_source, store::names::Porcii);
}

void CuisineWindow::unbindFields()
{
    NameDB->unbind();
    ProductsDB->unbind();
    BurnDB->unbind();
    KaloriiDB->unbind();
    PorciiDB->unbind();
}

void CuisineWindow::showNothing()
{
    m_shownId.reset();
    unbindFields();
    LoadImage->hide();
    LoadImage->setPicture({});
}

void CuisineWindow::BitBtn1Click()
{
    close();
    m_links.mainWindow->show();
}

void CuisineWindow::N1Click()
{
    if (shownRecipe())
        m_links.calories()->open(this);
}

void CuisineWindow::N3Click()
{
    if (shownRecipe())
        m_links.portions()->open(this);
}

void CuisineWindow::N5Click()
{
    if (store::Table *recipe = shownRecipe())
        addToFavourites(*recipe, m_links.favourites);
}

void CuisineWindow::N7Click()
{
    m_links.settings()->showCentredOn(this);
}

void CuisineWindow::N9Click()
{
    print::PrintPreview *preview = m_links.preview();
    preview->setText(print::printText({NameDB->text(), KaloriiDB->text(), PorciiDB->text(),
                                       ProductsDB->toPlainText(), BurnDB->toPlainText()}));
    preview->showModalFrom(this);
}

} // namespace browser
