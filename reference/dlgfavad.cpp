#include "dlgfavad.h"

#include "advicegrid.h"
#include "pagecontrol.h"
#include "textpage.h"
#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

namespace {

const QList<reference::GridColumn> merkiColumns{
    {reference::texts::productKind, 209, Qt::AlignLeft},
    {reference::texts::teaCup, 103, Qt::AlignHCenter},
    {reference::texts::coffeeCup, 110, Qt::AlignHCenter},
    {reference::texts::tableSpoon, 120, Qt::AlignHCenter},
    {reference::texts::teaSpoon, 113, Qt::AlignHCenter},
};

const QList<reference::GridColumn> dpmColumns{
    {reference::texts::products, 208, Qt::AlignLeft},
    {reference::texts::measures, 278, Qt::AlignLeft},
    {reference::texts::weight, 172, Qt::AlignHCenter},
};

const QList<reference::GridColumn> energyColumns{
    {reference::texts::per100Grams, 197, Qt::AlignLeft},
    {reference::texts::proteins, 107, Qt::AlignHCenter},
    {reference::texts::fats, 96, Qt::AlignHCenter},
    {reference::texts::carbohydrates, 121, Qt::AlignHCenter},
    {reference::texts::kilocalories, 137, Qt::AlignHCenter},
};

QWidget *newPage(const QString &name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : shell::FramelessWindow(QSize(694, 539), reference::texts::adviceTitle, parent),
      MerkiConnection(reference::texts::merkiConnection), InfoConnection(reference::texts::merkiConnection),
      dpmConnection(reference::texts::dpmConnection), kKalConnection(reference::texts::energyConnection),
      MerkiTable(&MerkiConnection), InfoTable(&InfoConnection), dpmTable(&dpmConnection),
      kKalTable(&kKalConnection), MerkiDataSource(&MerkiTable), InfoDataSource(&InfoTable),
      dpmDataSource(&dpmTable), kKalDataSource(&kKalTable)
{
    setObjectName(u"TForm4"_s);
    MerkiTable.setTableName(reference::texts::merki);
    MerkiTable.open();
    InfoTable.setTableName(reference::texts::merki);
    InfoTable.open();
    dpmTable.setTableName(reference::texts::dpm);
    dpmTable.open();
    kKalTable.setTableName(reference::texts::energy);
    kKalTable.open();

    const int top = shell::TitleStrip::height;
    m_pages = new reference::PageControl(u"PageControl"_s, QRect(0, top, width(), height() - top),
                                         QFont(u"Comic Sans MS"_s, 8), this);
    addTextPage(u"TabSheet4"_s, reference::texts::preservingPage, u"RichEdit7"_s,
                reference::texts::preservingFile);
    m_pages->addPage(measuresPage(), reference::texts::measuresPage);
    m_pages->addPage(energyPage(), reference::texts::energyPage);
    addTextPage(u"TabSheet3"_s, reference::texts::techniquesPage, u"RichEdit6"_s,
                reference::texts::techniquesFile);
    addTextPage(u"TabSheet5"_s, reference::texts::secretsPage, u"RichEdit5"_s, reference::texts::secretsFile);
    addTextPage(u"TabSheet6"_s, reference::texts::tastierPage, u"RichEdit4"_s, reference::texts::tastierFile);
    addTextPage(u"TabSheet7"_s, reference::texts::saltingPage, u"RichEdit3"_s, reference::texts::saltingFile);
    addTextPage(u"TabSheet9"_s, reference::texts::gamePage, u"RichEdit1"_s, reference::texts::gameFile, true);
    addTextPage(u"TabSheet8"_s, reference::texts::fatPage, u"RichEdit2"_s, reference::texts::fatFile);
    addTextPage(u"TabSheet10"_s, reference::texts::fishKeepingPage, u"RichEdit8"_s,
                reference::texts::fishKeepingFile);
    m_pages->setCurrentIndex(2);

    shell::connectHandler(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this,
                          &TForm4::BitBtn1Click);
}

void TForm4::addTextPage(const QString &sheet, const QString &caption, const QString &view,
                         const QString &file, bool plainOnly)
{
    QWidget *page = newPage(sheet, m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new reference::TextPage(
        view, file, plainOnly ? reference::TextFormat::Plain : reference::TextFormat::RichOrPlain, page));
    m_pages->addPage(page, caption);
}

QWidget *TForm4::measuresPage()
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
    memo->bind(&InfoDataSource, reference::texts::info);
    new reference::AdviceGrid(u"DBGrid1"_s, QRect(0, 112, 681, 183), MerkiTable, merkiColumns, page);
    new reference::AdviceGrid(u"DBGrid2"_s, QRect(0, 312, 681, 143), dpmTable, dpmColumns, page);
    return page;
}

QWidget *TForm4::energyPage()
{
    QWidget *page = newPage(u"TabSheet2"_s, m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new reference::AdviceGrid(u"DBEnergy"_s, QRect(), kKalTable, energyColumns, page));
    return page;
}

void TForm4::BitBtn1Click()
{
    close();
}

} // namespace yastovnik
