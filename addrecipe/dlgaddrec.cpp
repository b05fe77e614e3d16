#include "dlgaddrec.h"

#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/dialogs.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/messages.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "store/names.h"
#include "store/uniquename.h"
#include "text/readfile.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace addrecipe {

namespace {

// Where the controls sit, in client coordinates; the background's captions are placed from the
// same rectangles, so a caption cannot drift away from its field.
namespace layout {
constexpr QRect NameListBox(24, 32, 225, 369);
constexpr QRect NameDB(264, 43, 209, 19);
constexpr QRect KaloriiDB(264, 83, 209, 19);
constexpr QRect PorciiDB(264, 123, 209, 19);
constexpr QRect ProductsDB(264, 168, 209, 233);
constexpr QRect BurnDB(8, 440, 873, 97);
constexpr QRect AddPic(504, 32, 145, 21);
constexpr QRect AddRec(728, 32, 145, 21);
constexpr QRect LoadImage(524, 96, 333, 294);
constexpr QPoint BitBtn1(872, 3);
} // namespace layout

const QList<shell::Caption> &captions()
{
    using artwork::LabelStyle;
    using shell::captionAbove;
    static const QList<shell::Caption> list{
        {captionAbove(layout::NameDB), texts::name, LabelStyle::Heading},
        {captionAbove(layout::KaloriiDB), texts::calories, LabelStyle::Heading},
        {captionAbove(layout::PorciiDB), texts::portions, LabelStyle::Heading},
        {captionAbove(layout::ProductsDB), texts::products, LabelStyle::Heading},
        {captionAbove(layout::BurnDB), texts::preparation, LabelStyle::Heading},
        {shell::captionLeftOf(layout::NameListBox), texts::addedList, LabelStyle::VerticalDown},
    };
    return list;
}

} // namespace

AddRecipeWindow::AddRecipeWindow(const QString &objectName, bool closeHintShown)
    : shell::FramelessWindow(QSize(893, 571), texts::title), AddRecConnection(texts::connection),
      DataTable(&AddRecConnection)
{
    setObjectName(objectName);
    placeOnFirstShowOnly();
    DataTable.setTableName(store::names::myRecipes);
    DataTable.open();

    addBackground(u"BG"_s, [](QSize size, qreal dpr) {
        return shell::woodWithCaptions(size, dpr, captions(), {layout::LoadImage});
    });

    // Created in the order the Tab key visits them.
    BitBtn1 = addCloseButton(layout::BitBtn1);
    shell::connectHandler(BitBtn1, &QAbstractButton::clicked, this, &AddRecipeWindow::BitBtn1Click);
    if (!closeHintShown)
        BitBtn1->installEventFilter(this);
    NameListBox = new QListWidget(this);
    NameListBox->setObjectName(u"NameListBox"_s);
    NameListBox->setGeometry(layout::NameListBox);
    NameDB = shell::addLineEdit(u"NameDB"_s, layout::NameDB, this);
    // The name field takes no more than the store keeps, so what the user sees is what is stored.
    NameDB->setMaxLength(store::names::shortTextSize);
    KaloriiDB = shell::addLineEdit(u"KaloriiDB"_s, layout::KaloriiDB, this);
    PorciiDB = shell::addLineEdit(u"PorciiDB"_s, layout::PorciiDB, this);
    ProductsDB = shell::addMemo(u"ProductsDB"_s, layout::ProductsDB, this);
    BurnDB = shell::addMemo(u"BurnDB"_s, layout::BurnDB, this);

    auto *addPic = new shell::PictureButton(u"AddPic"_s, texts::addPicture, layout::AddPic, this);
    shell::connectHandler(addPic, &QAbstractButton::clicked, this, &AddRecipeWindow::AddPicClick);
    auto *addRec = new shell::PictureButton(u"AddRec"_s, texts::addRecipe, layout::AddRec, this);
    shell::connectHandler(addRec, &QAbstractButton::clicked, this, &AddRecipeWindow::AddRecClick);
    LoadImage = new shell::PictureBox(u"LoadImage"_s, layout::LoadImage, this);

    FormCreate();
}

void AddRecipeWindow::FormCreate()
{
    shell::cursors::registerCursor(u"Pen"_s, shell::CursorId::Pen);
    shell::cursors::registerCursor(u"Malet"_s, shell::CursorId::Malet);
    // A list or memo shows its own cursor over its viewport, not over its frame.
    NameListBox->viewport()->setCursor(shell::cursors::cursor(shell::CursorId::Malet));
    const QCursor pen = shell::cursors::cursor(shell::CursorId::Pen);
    for (QPlainTextEdit *memo : {BurnDB, ProductsDB})
        memo->viewport()->setCursor(pen);
    for (QLineEdit *edit : {NameDB, KaloriiDB, PorciiDB})
        edit->setCursor(pen);
}

void AddRecipeWindow::FormActivate()
{
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::recipeWindow);
    for (QWidget *control :
         std::initializer_list<QWidget *>{NameListBox, ProductsDB, BurnDB, NameDB, KaloriiDB, PorciiDB})
        shell::appearance::applyAll(control, settings);
}

void AddRecipeWindow::AddPicClick()
{
    const QString path = shell::dialogs::openPicture(this, texts::choosePicture, texts::pictureFilters);
    if (path.isEmpty())
        return;
    // Chosen even when it cannot be shown: adding the recipe stores the file as it is.
    m_picturePath = path;
    LoadImage->setPicture(shell::JpegPicture::fromBytes(text::readFile(path)));
    LoadImage->show();
}

void AddRecipeWindow::AddRecClick()
{
    // Only a text with no characters at all counts as missing.
    if (NameDB->text().isEmpty()) {
        shell::messages::information(texts::enterName);
        return;
    }
    if (ProductsDB->toPlainText().isEmpty()) {
        shell::messages::information(texts::enterProducts);
        return;
    }
    if (BurnDB->toPlainText().isEmpty()) {
        shell::messages::information(texts::enterPreparation);
        return;
    }
    const QString name = NameDB->text();
    const QString calories = KaloriiDB->text();
    const QString portions = PorciiDB->text();
    const QString preparation = BurnDB->toPlainText();
    const QString products = ProductsDB->toPlainText();

    // Names are compared exactly, as the name will be stored: another letter case or a trailing
    // blank makes another name. The test sees what other programs added since the window opened.
    const bool added = store::appendUnlessNamed(DataTable, name, [&] {
        DataTable.fieldByName(store::names::Products).setText(products);
        DataTable.fieldByName(store::names::Burn).setText(preparation);
        DataTable.fieldByName(store::names::Kalorii).setText(calories);
        DataTable.fieldByName(store::names::Porcii).setText(portions);
        // A picture file gone since it was chosen fails here, and nothing is kept.
        if (!m_picturePath.isEmpty())
            shell::StoreFileInField(m_picturePath, DataTable.fieldByName(u"Pictures"_s));
        else
            LoadImage->hide();
    });
    if (!added) {
        shell::messages::plain(texts::nameExists);
        return;
    }
    shell::messages::plain(texts::added);

    for (QLineEdit *edit : {NameDB, KaloriiDB, PorciiDB})
        edit->clear();
    for (QPlainTextEdit *memo : {ProductsDB, BurnDB})
        memo->clear();
    refillList();
}

void AddRecipeWindow::refillList()
{
    NameListBox->clear();
    for (DataTable.first(); !DataTable.eof(); DataTable.next())
        NameListBox->addItem(DataTable.fieldByName(store::names::Name).text());
}

bool AddRecipeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // In this program the close button keeps its hint to itself.
    if (watched == BitBtn1 && event->type() == QEvent::ToolTip)
        return true;
    return shell::FramelessWindow::eventFilter(watched, event);
}

} // namespace addrecipe
