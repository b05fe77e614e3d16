#include "printpreview.h"

#include "texts.h"

#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace browser {

namespace printPreviewProfiles {
const PrintPreviewProfile yastovnik{"TForm23", "Image1", "Image2", "BitBtn1", true, {10, 56}};
const PrintPreviewProfile goshtavnik{"TForm5", "Image2", "Image1", "BitBtn2", false, {10, 58}};
const PrintPreviewProfile obichalnik{"TForm2", "Image2", "Image1", "BitBtn2", false, {10, 56}};
} // namespace printPreviewProfiles

namespace {

constexpr QRect printButton{456, 28, 161, 21};
constexpr int pointSize = 8;

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

PrintPreview::PrintPreview(const PrintPreviewProfile &profile, QWidget *parent)
    : shell::FramelessWindow(QSize(636, 575), texts::previewTitle, parent), m_profile(profile)
{
    setObjectName(QString::fromLatin1(profile.windowClass));
    addBackground(QString::fromLatin1(profile.background), [](QSize size, qreal dpr) {
        QPixmap background = artwork::wood(size, dpr);
        QPainter p(&background);
        p.drawPixmap(printButton.translated(0, -shell::TitleStrip::height).topLeft(),
                     artwork::pictureButton(printButton.size(), texts::print, false, dpr));
        return background;
    });

    auto *print = new shell::HotSpot(QString::fromLatin1(profile.printSpot), printButton, this);
    print->setCursor(Qt::DragMoveCursor);
    print->setToolTip(texts::print);
    shell::connectHandler(print, &shell::HotSpot::clicked, this, &PrintPreview::Image1Click);
    shell::connectHandler(addCloseButton(QPoint(616, 3), QString::fromLatin1(profile.closeButton)),
                          &QAbstractButton::clicked, this, &PrintPreview::BitBtn1Click);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"PrintPreview"_s);
    m_text->setGeometry(QRect(profile.textPosition, QSize(616, 505)));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font = m_text->font();
    font.setPointSize(pointSize);
    m_text->setFont(font);
}

void PrintPreview::setText(const QString &text)
{
    m_text->setPlainText(text);
    applySettings();
}

void PrintPreview::FormActivate()
{
    // The face and the colour of the text follow the settings; the background does not.
    m_settings = shell::appearance::read(shell::appearance::recipeWindow);
    applySettings();
}

void PrintPreview::applySettings()
{
    QFont font = m_text->font();
    font.setFamily(shell::appearance::fontFamily(m_settings.font));
    m_text->setFont(font);
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(pointSize);
    format.setForeground(shell::toColour(m_settings.fontColour));
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
}

void PrintPreview::Image1Click()
{
    m_scratchFile = texts::scratchFile;
    writeScratchFile();
    printOnDefaultPrinter();
}

void PrintPreview::writeScratchFile() const
{
    QByteArray rtf = shell::rtf::documentStart(shell::appearance::fontFamily(m_settings.font), pointSize * 2,
                                               {shell::toColour(m_settings.fontColour)});
    rtf += "\\cf1 ";
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next())
        rtf += shell::rtf::escaped(block.text()) + shell::rtf::paragraphEnd;
    rtf += shell::rtf::documentEnd;

    QFile file(m_scratchFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(rtf) != rtf.size() ||
        !file.flush())
        fail(texts::cannotCreateFile.arg(QFileInfo(file).absoluteFilePath(), file.errorString()));
}

void PrintPreview::printOnDefaultPrinter() const
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        fail(texts::noDefaultPrinter);
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(texts::scratchFile);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // A copy laid out for the printer in pages of its printable area: printed as it stands, with
    // nothing added (an unpaged document would get page numbers).
    const std::unique_ptr<QTextDocument> pages(m_text->document()->clone());
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(QSizeF(printer.width(), printer.height()));
    pages->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        fail(texts::printerFailed);
}

void PrintPreview::BitBtn1Click()
{
    if (m_profile.closeDeletesScratchFile && !m_scratchFile.isEmpty())
        QFile::remove(m_scratchFile);
    close();
}

} // namespace browser
