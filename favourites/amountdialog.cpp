/*
 * Builds and runs the favourites program's calories and portions dialogs from one class, with the
 * profile supplying the window class, title artwork, column and the Ok button's position. open
 * records the recipe ID and prefills the edit; OkClick confirms, moves the main window's table to
 * that recipe, sets the profile's column and posts, then compacts the database with the main
 * window's table closed. m_dataSource is set only in FormActivate, so the file compacted is the
 * one the connection named when the dialog was last activated.
 */
#include "amountdialog.h"

#include "favorites.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/cursors.h"
#include "shell/guard.h"
#include "store/compaction.h"
#include "store/names.h"

#include <QLineEdit>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace obichalnik {

namespace amountProfiles {
// The two profiles differ in window class, title, column and the Ok button's spot; the portions
// button sits 8 pixels further right.
const AmountDialogProfile calories{"TForm7", texts::caloriesTitle, store::names::Kalorii, {16, 84}};
const AmountDialogProfile portions{"TForm13", texts::portionsTitle, store::names::Porcii, {24, 84}};
} // namespace amountProfiles

AmountDialog::AmountDialog(const AmountDialogProfile &profile, TForm1 &main)
    : shell::FramelessWindow(QSize(285, 121), profile.title), m_profile(profile), m_main(main)
{
    setObjectName(QString::fromLatin1(profile.windowClass));
    setFont(QFont(u"MS Sans Serif"_s, 8));
    addBackground();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setGeometry(40, 44, 209, 19);
    Edit1->setFrame(false);
    // Setting the maximum length to the int maximum lifts QLineEdit's default limit, so text of
    // any length can be typed.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, shell::toColour(shell::colours::gradientInactiveCaption));
    Edit1->setPalette(palette);

    auto *ok =
        new shell::PictureButton(u"Ok"_s, texts::confirm, QRect(profile.okPosition, QSize(117, 20)), this);
    shell::connectHandler(ok, &QAbstractButton::clicked, this, &AmountDialog::OkClick);
    auto *cancel = new shell::PictureButton(u"Otkaz"_s, texts::cancel, QRect(152, 84, 117, 20), this);
    shell::connectHandler(cancel, &QAbstractButton::clicked, this, &AmountDialog::OtkazClick);

    FormCreate();
}

void AmountDialog::FormCreate()
{
    shell::cursors::registerCursor(u"Pen"_s, shell::CursorId::Pen);
    shell::cursors::setOn(Edit1, shell::CursorId::Pen);
}

void AmountDialog::FormActivate()
{
    m_dataSource = m_main.Connection.file();
}

void AmountDialog::place(const QWidget *reference)
{
    // Only the first showing centres on the reference; later showings keep wherever the user moved
    // the dialog.
    if (!m_placed)
        shell::centreOn(this, reference);
    m_placed = true;
}

void AmountDialog::open(qint64 recipeId, const QString &value)
{
    m_recipeId = recipeId;
    Edit1->setText(value);
    showCentredOn(&m_main);
    activateWindow();
}

void AmountDialog::OkClick()
{
    // Declining the confirmation closes the dialog without the "not changed" message.
    if (!shell::messages::confirm(texts::confirmChange)) {
        close();
        return;
    }
    // The table is opened first because moving to the recipe needs it open.
    if (!m_main.DataTable.isOpen())
        m_main.DataTable.open();
    // The recipe the dialog was opened for, whatever the main window shows now; if it is gone
    // (removed since), nothing is written.
    if (!m_recipeId || !m_main.moveToRecipe(*m_recipeId)) {
        shell::messages::plain(texts::notChanged);
        close();
        return;
    }
    store::Table &table = m_main.DataTable;
    // The text is written exactly as typed, with no check that it is a number.
    table.edit();
    table.fieldByName(m_profile.column).setText(Edit1->text());
    table.post();
    // The compaction runs through withTableClosed, so the main window's table is closed while the
    // file is compacted.
    m_main.withTableClosed([this] { CompactFavorites(); });
    shell::messages::plain(texts::changed);
    close();
}

void AmountDialog::OtkazClick()
{
    shell::messages::plain(texts::notChanged);
    close();
}

void AmountDialog::CompactFavorites()
{
    // The data source is wrapped in the texts' start and end pieces to form the source handed to
    // compactDatabase, together with the name of the compacted copy.
    store::compactDatabase(texts::sourceStart + m_dataSource + texts::sourceEnd, texts::compactedCopy);
}

} // namespace obichalnik
