// Feeds arbitrary bytes to what a text page does with a file's content: the rich-text reader (or
// the plain-text decoding when the bytes are not rich text), then the layout and the painting of
// the document. Any crash, sanitizer report or hang is a fault of the reader.

#include "reference/textdocument.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void showAndPaint(const text::TextFileContent &content, reference::TextFormat format)
{
    QTextDocument document;
    document.setTextWidth(460);
    reference::showText(content, format, document);
    QImage canvas(480, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    document.drawContents(&painter, QRectF(0, 0, 480, 400));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "rtf_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    showAndPaint({bytes, false}, reference::TextFormat::RichOrPlain);
    showAndPaint({bytes, true}, reference::TextFormat::Plain);
    return 0;
}
