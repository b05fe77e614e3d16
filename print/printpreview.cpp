/*
 * Shows a composed recipe text in a read-only view and prints it. setText fills the view and
 * applies the current appearance, and FormActivate rereads the appearance settings each time the
 * window becomes active. A click on the drawn print button first writes the text as RTF to the
 * scratch file, then prints a paged copy on the default printer. Either step throws text::Error
 * when it fails, so a failed write stops the print. Closing deletes the scratch file only when the
 * layout asks for it.
 */
#include "printpreview.h"

#include "texts.h"

#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "text/error.h"
#include "text/rtfwriter.h"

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

using namespace Qt::Literals::StringLiterals;

namespace print {

namespace {

// The print hot spot in window coordinates. The background starts below the title strip, so the
// same rectangle is moved up by the strip's height when the button picture is painted into it.
constexpr QRect printButton{456, 28, 161, 21};
// The one point size for the view and the printout. RTF counts in half points, so the scratch file
// gets 8 × 2 = 16.
constexpr int pointSize = 8;

[[noreturn]] void fail(const QString &message)
{
    throw text::Error(message);
}

// Passes the red, green and blue channels, each 0 to 255, and leaves out alpha.
text::rtf::Colour rtfColour(const QColor &colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace

PrintPreview::PrintPreview(const shell::PrintPreviewLayout &layout, QWidget *parent)
    : shell::FramelessWindow(QSize(636, 575), texts::previewTitle, parent), m_layout(layout)
{
    setObjectName(layout.windowClass);
    addBackground(layout.background, [](QSize size, qreal dpr) {
        QPixmap background = artwork::wood(size, dpr);
        QPainter p(&background);
        p.drawPixmap(printButton.translated(0, -shell::TitleStrip::height).topLeft(),
                     artwork::pictureButton(printButton.size(), texts::print, false, dpr));
        return background;
    });

    auto *print = new shell::HotSpot(layout.printSpot, printButton, this);
    print->setCursor(Qt::DragMoveCursor);
    print->setToolTip(texts::print);
    shell::connectHandler(print, &shell::HotSpot::clicked, this, &PrintPreview::Image1Click);
    shell::connectHandler(addCloseButton(QPoint(616, 3), layout.closeButton), &QAbstractButton::clicked, this,
                          &PrintPreview::BitBtn1Click);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"PrintPreview"_s);
    m_text->setGeometry(QRect(layout.textPosition, QSize(616, 505)));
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

// Puts the family on the widget font, for text that comes later, and merges family, size and
// colour into every character already there. setPlainText replaces the earlier formats, so setText
// has to call this after filling the view.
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
    // The scratch file is named only when a print is first tried, so scratchFile() is still empty
    // before that, even if the write then fails.
    m_scratchFile = texts::scratchFile;
    writeScratchFile();
    printOnDefaultPrinter();
}

void PrintPreview::writeScratchFile() const
{
    // The colour table has one entry, the settings' font colour, and the \cf1 below selects it.
    QByteArray rtf = text::rtf::documentStart(shell::appearance::fontFamily(m_settings.font), pointSize * 2,
                                              {rtfColour(shell::toColour(m_settings.fontColour))});
    rtf += "\\cf1 ";
    // Each block of the view becomes one escaped RTF paragraph, so the file keeps the view's
    // paragraph breaks.
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next())
        rtf += text::rtf::escaped(block.text()) + text::rtf::paragraphEnd;
    rtf += text::rtf::documentEnd;

    QFile file(m_scratchFile);
    // A failed open, a short write or a failed flush all end the same way, with a message that
    // names the absolute path and the device's error string.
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
    // A rejected job shows only in the printer's state after print() returns.
    if (printer.printerState() == QPrinter::Error)
        fail(texts::printerFailed);
}

void PrintPreview::BitBtn1Click()
{
    if (m_layout.closeDeletesScratchFile && !m_scratchFile.isEmpty())
        QFile::remove(m_scratchFile);
    close();
}

} // namespace print
