#include "resultswindow.h"

#include "searchdialog.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/messages.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "store/names.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace search {

namespace {

// Where the controls sit, in client coordinates; the background's captions are placed from the
// same rectangles, so a caption cannot drift away from its field.
namespace layout {
constexpr QRect SearchEdit(32, 56, 145, 19);
constexpr QRect find(184, 54, 117, 23);
constexpr QRect NameListBox(32, 104, 273, 385);
constexpr QPoint Label1(32, 506);
constexpr QPoint Label2(336, 506);
constexpr QRect NameDB(384, 48, 473, 17);
constexpr QRect KaloriiDB(336, 96, 217, 19);
constexpr QRect PorciiDB(336, 137, 217, 19);
constexpr QRect ProductsDB(336, 184, 217, 169);
constexpr QRect BurnDB(336, 384, 569, 113);
constexpr QRect KuhniaDB(384, 504, 185, 17);
constexpr QRect LoadImage(600, 88, 281, 257);
constexpr QPoint BitBtn1(888, 3);
} // namespace layout

const QList<shell::Caption> &captions()
{
    using artwork::LabelStyle;
    using shell::captionAbove;
    static const QList<shell::Caption> list{
        {captionAbove(layout::KaloriiDB), texts::calories, LabelStyle::Heading},
        {captionAbove(layout::PorciiDB), texts::portions, LabelStyle::Heading},
        {captionAbove(layout::ProductsDB), texts::products, LabelStyle::Heading},
        {captionAbove(layout::BurnDB), texts::preparation, LabelStyle::Heading},
        {shell::captionLeftOf(layout::NameListBox), texts::foundList, LabelStyle::VerticalDown},
    };
    return list;
}

} // namespace

SearchResultsWindow::SearchResultsWindow(const ResultsScope &scope, const SearchDialog &dialog)
    : shell::FramelessWindow(QSize(915, 525), scope.programName + u" - "_s + scope.subject), m_scope(scope),
      m_dialog(dialog), FindConnection(scope.connection), DataTable(&FindConnection), Select(&FindConnection),
      SelectByData(&FindConnection)
{
    setObjectName(scope.objectName);
    DataTable.setTableName(scope.table);
    // Only the count of its rows is used: counted without reading the rows.
    DataTable.openLazily();
    store::Query count(&FindConnection);
    count.setSql(u"SELECT count(*) FROM "_s + scope.table);
    count.open();
    m_startUpRowCount = count.fieldByName(u"count(*)"_s).text().toInt();

    addBackground(u"BG"_s, [](QSize size, qreal dpr) {
        return shell::woodWithCaptions(size, dpr, captions(), {layout::LoadImage});
    });

    // Created in the order the Tab key visits them.
    KaloriiDB = shell::addLineEdit(u"KaloriiDB"_s, layout::KaloriiDB, this);
    KaloriiDB->setReadOnly(true);
    PorciiDB = shell::addLineEdit(u"PorciiDB"_s, layout::PorciiDB, this);
    PorciiDB->setReadOnly(true);
    NameListBox = new QListWidget(this);
    NameListBox->setObjectName(u"NameListBox"_s);
    NameListBox->setGeometry(layout::NameListBox);
    shell::connectHandler(NameListBox, &QListWidget::itemSelectionChanged, this,
                          &SearchResultsWindow::NameListBoxClick);
    shell::connectHandler(addCloseButton(layout::BitBtn1), &QAbstractButton::clicked, this,
                          &SearchResultsWindow::BitBtn1Click);
    ProductsDB = shell::addMemo(u"ProductsDB"_s, layout::ProductsDB, this);
    ProductsDB->setReadOnly(true);
    BurnDB = shell::addMemo(u"BurnDB"_s, layout::BurnDB, this);
    BurnDB->setReadOnly(true);
    SearchEdit = shell::addLineEdit(u"SearchEdit"_s, layout::SearchEdit, this);
    KuhniaDB = shell::addMemo(u"KuhniaDB"_s, layout::KuhniaDB, this);
    KuhniaDB->hide();

    auto *find = new shell::PictureButton(u"find"_s, texts::find, layout::find, this);
    shell::connectHandler(find, &QAbstractButton::clicked, this, &SearchResultsWindow::findClick);

    QFont labelFont(u"Comic Sans MS"_s, 8);
    labelFont.setBold(true);
    Label1 = shell::addLabel(u"Label1"_s, texts::foundCaption, labelFont, layout::Label1, this);
    Label2 = shell::addLabel(u"Label2"_s, texts::cuisineCaption, labelFont, layout::Label2, this);
    QFont nameFont(u"MS Sans Serif"_s, 10);
    nameFont.setBold(true);
    NameDB = new QLabel(this);
    NameDB->setObjectName(u"NameDB"_s);
    NameDB->setFont(nameFont);
    NameDB->setAlignment(Qt::AlignCenter);
    NameDB->setGeometry(layout::NameDB);

    LoadImage = new shell::PictureBox(u"LoadImage"_s, layout::LoadImage, this);
}

void SearchResultsWindow::FormActivate()
{
    shell::guarded([this] {
        const shell::AppearanceSettings settings =
            shell::appearance::read(shell::appearance::plainRecipeWindow);
        for (QWidget *control : std::initializer_list<QWidget *>{SearchEdit, NameListBox, ProductsDB, BurnDB,
                                                                 KaloriiDB, PorciiDB})
            shell::appearance::applyAll(control, settings);
        shell::appearance::applyFont(NameDB, settings);

        SearchEdit->setText(m_dialog.searchText());
        if (SearchEdit->text().isEmpty()) {
            shell::messages::plain(texts::enterSearchText);
            return;
        }
        runSearch(SearchEdit->text());
    });
}

void SearchResultsWindow::findClick()
{
    if (SearchEdit->text().isEmpty()) {
        shell::messages::plain(texts::enterSearchText);
        return;
    }
    runSearch(SearchEdit->text());
}

void SearchResultsWindow::runSearch(const QString &text)
{
    // The text is a bound value: whatever it holds is matched as a name, with % and _ as the
    // wildcards they are in a pattern, and never read as part of the statement. The names come
    // in stored order, whatever indexes another tool may have put on the table.
    SelectByData.close();
    SelectByData.setSql(u"SELECT Name AS Result FROM "_s + m_scope.table +
                        u" WHERE Name LIKE ? ORDER BY ID"_s);
    SelectByData.addBindValue(QString(u"%"_s + text + u"%"_s));
    SelectByData.open();
    if (SelectByData.isEmpty()) {
        shell::messages::plain(texts::nothingFound);
        return;
    }
    NameListBox->clear();
    int count = 0;
    for (SelectByData.first(); !SelectByData.eof(); SelectByData.next()) {
        NameListBox->addItem(SelectByData.fieldByName(u"Result"_s).text());
        ++count;
    }
    Label1->setText(texts::foundHead + QString::number(count) + texts::foundTail);
    Label1->adjustSize();
}

void SearchResultsWindow::NameListBoxClick()
{
    const QListWidgetItem *item = NameListBox->currentItem();
    if (!item || !item->isSelected())
        return;
    Select.close();
    Select.setSql(u"SELECT * FROM "_s + m_scope.table + u" WHERE Name = ? ORDER BY ID LIMIT 1"_s);
    Select.addBindValue(item->text());
    Select.open();
    if (Select.isEmpty())
        return; // renamed or removed by another program since the search: the recipe shown stays
    const auto text = [this](const QString &column) {
        return shell::plainLineEnds(Select.fieldByName(column).text());
    };
    KaloriiDB->setText(text(store::names::Kalorii));
    KaloriiDB->home(false);
    PorciiDB->setText(text(store::names::Porcii));
    PorciiDB->home(false);
    ProductsDB->setPlainText(text(store::names::Products));
    BurnDB->setPlainText(text(store::names::Burn));
    KuhniaDB->setPlainText(text(store::names::Kuhnia));
    NameDB->setText(Select.fieldByName(store::names::Name).text());

    const store::Field picture = Select.fieldByName(u"Pictures"_s);
    LoadImage->setVisible(!picture.isNull());
    shell::LoadJpegFromField(LoadImage, picture);

    Label2->setText(texts::cuisineHead + KuhniaDB->toPlainText());
    Label2->adjustSize();
}

void SearchResultsWindow::BitBtn1Click()
{
    close();
}

void SearchResultsWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace search
