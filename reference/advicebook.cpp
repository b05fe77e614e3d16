/*
 * Builds a tabbed reference window from four database tables and eight text files. The constructor
 * opens the tables before it builds the measures and energy pages, whose memo and grids bind to
 * them. Each text page loads its file through TextPage. Pages go in a fixed order, and the window
 * opens on the third one, the energy page.
 */
#include "advicebook.h"

#include "advicegrid.h"
#include "pagecontrol.h"
#include "textpage.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace reference {

namespace {

// Caption, width and alignment of each column of the measures grid; these widths add up to 655
// pixels.
const QList<GridColumn> merkiColumns{
    {texts::productKind, 209, Qt::AlignLeft},  {texts::teaCup, 103, Qt::AlignHCenter},
    {texts::coffeeCup, 110, Qt::AlignHCenter}, {texts::tableSpoon, 120, Qt::AlignHCenter},
    {texts::teaSpoon, 113, Qt::AlignHCenter},
};

const QList<GridColumn> dpmColumns{
    {texts::products, 208, Qt::AlignLeft},
    {texts::measures, 278, Qt::AlignLeft},
    {texts::weight, 172, Qt::AlignHCenter},
};

const QList<GridColumn> energyColumns{
    {texts::per100Grams, 197, Qt::AlignLeft},     {texts::proteins, 107, Qt::AlignHCenter},
    {texts::fats, 96, Qt::AlignHCenter},          {texts::carbohydrates, 121, Qt::AlignHCenter},
    {texts::kilocalories, 137, Qt::AlignHCenter},
};

QWidget *newPage(const QString &name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

} // namespace

// MerkiConnection and InfoConnection get the same connection text and their tables the same table
// name. So the memo and the measures grid read the same data through separate tables, and each
// keeps its own current row.
AdviceBook::AdviceBook(QWidget *parent)
    : shell::FramelessWindow(QSize(694, 539), texts::adviceTitle, parent),
      MerkiConnection(texts::merkiConnection), InfoConnection(texts::merkiConnection),
      dpmConnection(texts::dpmConnection), kKalConnection(texts::energyConnection),
      MerkiTable(&MerkiConnection), InfoTable(&InfoConnection), dpmTable(&dpmConnection),
      kKalTable(&kKalConnection), MerkiDataSource(&MerkiTable), InfoDataSource(&InfoTable),
      dpmDataSource(&dpmTable), kKalDataSource(&kKalTable)
{
    setObjectName(u"TForm4"_s);
    placeOnFirstShowOnly();
    MerkiTable.setTableName(texts::merki);
    MerkiTable.open();
    InfoTable.setTableName(texts::merki);
    InfoTable.open();
    dpmTable.setTableName(texts::dpm);
    dpmTable.open();
    kKalTable.setTableName(texts::energy);
    kKalTable.open();

    const int top = shell::TitleStrip::height;
    // The page control fills the window below the title strip: 539 pixels high less the strip.
    m_pages = new PageControl(u"PageControl"_s, QRect(0, top, width(), height() - top),
                              QFont(u"Comic Sans MS"_s, 8), this);
    addTextPage(u"TabSheet4"_s, texts::preservingPage, u"RichEdit7"_s, texts::preservingFile);
    m_pages->addPage(measuresPage(), texts::measuresPage);
    m_pages->addPage(energyPage(), texts::energyPage);
    addTextPage(u"TabSheet3"_s, texts::techniquesPage, u"RichEdit6"_s, texts::techniquesFile);
    addTextPage(u"TabSheet5"_s, texts::secretsPage, u"RichEdit5"_s, texts::secretsFile);
    addTextPage(u"TabSheet6"_s, texts::tastierPage, u"RichEdit4"_s, texts::tastierFile);
    addTextPage(u"TabSheet7"_s, texts::saltingPage, u"RichEdit3"_s, texts::saltingFile);
    // The game page is the only one read as plain text; every other text page takes rich or plain
    // text.
    addTextPage(u"TabSheet9"_s, texts::gamePage, u"RichEdit1"_s, texts::gameFile, true);
    addTextPage(u"TabSheet8"_s, texts::fatPage, u"RichEdit2"_s, texts::fatFile);
    addTextPage(u"TabSheet10"_s, texts::fishKeepingPage, u"RichEdit8"_s, texts::fishKeepingFile);
    // Index 2 is the third page added, the energy page.
    m_pages->setCurrentIndex(2);

    shell::connectHandler(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this,
                          &AdviceBook::BitBtn1Click);
}

void AdviceBook::addTextPage(const QString &sheet, const QString &caption, const QString &view,
                             const QString &file, bool plainOnly)
{
    // A bare container whose only child, the TextPage, fills it with no margins.
    QWidget *page = newPage(sheet, m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new TextPage(view, file, plainOnly ? TextFormat::Plain : TextFormat::RichOrPlain, page));
    m_pages->addPage(page, caption);
}

QWidget *AdviceBook::measuresPage()
{
    QWidget *page = newPage(u"TabSheet1"_s, m_pages);
    auto *memo = new shell::DBMemo(page);
    memo->setObjectName(u"DBMemo1"_s);
    memo->setGeometry(0, 0, 681, 97);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, shell::toColour(shell::colours::menuBar));
    memo->setPalette(colours);
    // Nothing moves the table under the memo: it shows the first row's text.
    memo->bind(&InfoDataSource, texts::info);
    // The grids sit at fixed places below the 97-pixel memo, one from 112 to 295 pixels and the
    // other from 312 to 455.
    new AdviceGrid(u"DBGrid1"_s, QRect(0, 112, 681, 183), MerkiTable, merkiColumns, page);
    new AdviceGrid(u"DBGrid2"_s, QRect(0, 312, 681, 143), dpmTable, dpmColumns, page);
    return page;
}

QWidget *AdviceBook::energyPage()
{
    QWidget *page = newPage(u"TabSheet2"_s, m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty rectangle is passed because the layout sizes the grid to fill the page.
    layout->addWidget(new AdviceGrid(u"DBEnergy"_s, QRect(), kKalTable, energyColumns, page));
    return page;
}

void AdviceBook::BitBtn1Click()
{
    close();
}

} // namespace reference
