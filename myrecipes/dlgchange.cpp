/*
 * Runs the change-recipe dialog: the five editors are filled from the main table's current row,
 * and each painted button writes its editor's text into one column of the recipe found again by
 * its stored ID. The first write to a column in a visit records what it held, NULL included, in
 * m_before; closing asks to confirm, and No writes those values back in one post. The spots()
 * table drives the painting, the hot spots, the filling and the writing, so a change there reaches
 * all four.
 */
#include "dlgchange.h"

#include "mainwindow.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/messages.h"
#include "shell/texts.h"
#include "store/errors.h"
#include "store/names.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace goshtavnik {

namespace {

const QString idColumn = u"ID"_s;

// Where the controls sit, in client coordinates; the captions and the painted buttons of the
// background are placed from the same rectangles.
namespace layout {
constexpr QSize client(449, 570);
constexpr QRect NameDB(24, 53, 217, 19);
constexpr QRect KaloriiDB(24, 95, 217, 19);
constexpr QRect PorciiDB(24, 137, 217, 19);
constexpr QRect ProductsDB(24, 184, 217, 153);
constexpr QRect BurnDB(24, 376, 217, 185);
// Size of each painted button and of the hot spot laid over it.
constexpr QSize spot(137, 20);
constexpr QPoint BitBtn1(424, 2);
} // namespace layout

QPixmap background(QSize size, qreal dpr)
{
    using artwork::LabelStyle;
    using shell::captionAbove;
    static const QList<shell::Caption> captions{
        {captionAbove(layout::NameDB), texts::name, LabelStyle::Heading},
        {captionAbove(layout::KaloriiDB), texts::calories, LabelStyle::Heading},
        {captionAbove(layout::PorciiDB), texts::portions, LabelStyle::Heading},
        {captionAbove(layout::ProductsDB), texts::products, LabelStyle::Heading},
        {captionAbove(layout::BurnDB), texts::method, LabelStyle::Heading},
    };
    QPixmap picture = shell::woodWithCaptions(size, dpr, captions, {});
    QPainter p(&picture);
    // The buttons are painted TitleStrip::height above the positions the hot spots use; Image1,
    // for one, has its hot spot at (280, 32) but is painted at y = 32 minus that height.
    const QPixmap button = artwork::pictureButton(layout::spot, texts::change, false, dpr);
    for (const TForm4::Spot &spot : TForm4::spots())
        p.drawPixmap(spot.position - QPoint(0, shell::TitleStrip::height), button);
    return picture;
}

} // namespace

const QList<TForm4::Spot> &TForm4::spots()
{
    using namespace store::names;
    // Static, so the references that the constructor's click handlers capture stay valid for the
    // program's life. Each control name must match an editor made in the constructor, since
    // fieldText and setFieldText find editors by that name.
    static const QList<Spot> list{
        {"Image1", {280, 32}, texts::changeName, "NameDB", Name, texts::nameChanged},
        {"Image2", {280, 73}, texts::changeCalories, "KaloriiDB", Kalorii, texts::caloriesChanged},
        {"Image3", {280, 115}, texts::changePortions, "PorciiDB", Porcii, texts::portionsChanged},
        {"Image4", {280, 157}, texts::changeProducts, "ProductsDB", Products, texts::productsChanged},
        {"Image5", {280, 345}, texts::changeMethod, "BurnDB", Burn, texts::methodChanged},
    };
    return list;
}

TForm4::TForm4(TForm1 &main) : shell::FramelessWindow(layout::client, texts::changeTitle), m_main(main)
{
    setObjectName(u"TForm4"_s);
    setFont(QFont(u"MS Sans Serif"_s, 8));
    addBackground(u"BG"_s, background);
    shell::connectHandler(addCloseButton(layout::BitBtn1), &QAbstractButton::clicked, this,
                          &TForm4::BitBtn1Click);

    NameDB = shell::addLineEdit(u"NameDB"_s, layout::NameDB, this);
    KaloriiDB = shell::addLineEdit(u"KaloriiDB"_s, layout::KaloriiDB, this);
    PorciiDB = shell::addLineEdit(u"PorciiDB"_s, layout::PorciiDB, this);
    ProductsDB = shell::addMemo(u"ProductsDB"_s, layout::ProductsDB, this);
    BurnDB = shell::addMemo(u"BurnDB"_s, layout::BurnDB, this);

    for (const Spot &spot : spots()) {
        auto *hotSpot =
            new shell::HotSpot(QString::fromLatin1(spot.control), QRect(spot.position, layout::spot), this);
        hotSpot->setToolTip(spot.hint);
        // ImageClick runs inside guarded, as locateRecipe may throw.
        connect(hotSpot, &shell::HotSpot::clicked, this,
                [this, &spot] { shell::guarded([&] { ImageClick(spot); }); });
    }
}

void TForm4::changeRecipe(QWidget *opener)
{
    store::Table &table = m_main.DataTable;
    // The ID comes from the main table's current row, so the caller must have it on the recipe to
    // change; N5Click checks that through shownRecipe.
    m_recipeId = table.fieldByName(idColumn).text();
    // A new visit forgets what the last one wrote.
    m_before.clear();
    for (const Spot &spot : spots())
        setFieldText(spot.field, table.fieldByName(spot.column).text());
    showModalFrom(opener);
}

void TForm4::FormActivate()
{
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::recipeWindow);
    for (QWidget *control : std::initializer_list<QWidget *>{ProductsDB, BurnDB, NameDB, KaloriiDB, PorciiDB})
        shell::appearance::applyAll(control, settings);
}

void TForm4::ImageClick(const Spot &spot)
{
    // Written as typed: empty, unchanged or another recipe's name alike.
    const QString text = fieldText(spot.field);
    store::Table &table = m_main.DataTable;
    locateRecipe();
    const store::Field field = table.fieldByName(spot.column);
    // Taken before the edit; a NULL column is kept as an invalid QVariant so restoreWritten can
    // clear it rather than write an empty string.
    const QVariant before = field.isNull() ? QVariant() : QVariant(field.text());
    table.edit();
    table.fieldByName(spot.column).setText(text);
    table.post();
    const bool writtenBefore = std::any_of(m_before.cbegin(), m_before.cend(), [&spot](const auto &written) {
        return written.first == spot.column;
    });
    // Only the first write to a column in a visit is recorded: writing Name as B, then C, over an
    // opening A keeps A, which No restores.
    if (!writtenBefore)
        m_before.append({spot.column, before});
    shell::messages::plain(spot.message);
    // relist also clears the main window's shown recipe, so its change and remove items are
    // disabled until the user picks again.
    m_main.relist();
}

void TForm4::BitBtn1Click()
{
    // The answer is made true: No puts back what this visit wrote.
    if (shell::messages::confirm(shell::texts::confirmChange)) {
        shell::messages::plain(texts::recipeChanged);
    } else {
        restoreWritten();
        shell::messages::plain(texts::recipeNotChanged);
    }
    close();
}

void TForm4::restoreWritten()
{
    if (m_before.isEmpty())
        return;
    store::Table &table = m_main.DataTable;
    locateRecipe();
    // All remembered columns go back in one edit and one post, then the list is filled again.
    table.edit();
    for (const auto &[column, value] : std::as_const(m_before)) {
        if (value.isNull())
            table.fieldByName(column).clear();
        else
            table.fieldByName(column).setText(value.toString());
    }
    table.post();
    m_before.clear();
    m_main.relist();
}

void TForm4::locateRecipe()
{
    if (!m_main.DataTable.locate(idColumn, m_recipeId))
        throw store::StoreError(texts::rowNotFound);
}

// Tries a line edit by that object name, then a plain-text edit; the name must belong to one of
// the two.
QString TForm4::fieldText(const char *field) const
{
    const QString name = QString::fromLatin1(field);
    if (const auto *edit = findChild<QLineEdit *>(name))
        return edit->text();
    return findChild<QPlainTextEdit *>(name)->toPlainText();
}

// Memo text passes through plainLineEnds before it is shown; line edits take the text as stored.
void TForm4::setFieldText(const char *field, const QString &text)
{
    const QString name = QString::fromLatin1(field);
    if (auto *edit = findChild<QLineEdit *>(name))
        edit->setText(text);
    else
        findChild<QPlainTextEdit *>(name)->setPlainText(shell::plainLineEnds(text));
}

} // namespace goshtavnik
