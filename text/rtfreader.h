#pragma once

#include "rtfwriter.h"

#include <QByteArrayView>
#include <QString>
#include <Qt>

#include <optional>

namespace text::rtf {

// How a run of text looks; what is not given is left to the view.
struct CharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the view's own size
    QString font;       // empty: the view's own face
    std::optional<Colour> colour;
    std::optional<Colour> background;
};

// How a paragraph is laid out, in pixels.
struct ParagraphFormat
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftMargin = 0;
    int rightMargin = 0;
    int firstLineIndent = 0;
};

// What the reader hands its text to, in reading order.
class Sink
{
public:
    virtual ~Sink() = default;
    // A run of text, made safe for a document to take as it stands.
    virtual void text(const QString &text, const CharFormat &format) = 0;
    // The paragraph ends in that format; the next one starts in the character format given.
    virtual void paragraphEnd(const ParagraphFormat &ended, const CharFormat &next) = 0;
    // The input ended, inside a last paragraph of that format.
    virtual void finish(const ParagraphFormat &last) = 0;
};

// Whether the bytes are rich text: they open the way every rich-text file opens.
bool isRichText(QByteArrayView bytes);

// Reads rich text into the sink: paragraphs and line breaks, bold, italic, underline, font sizes,
// fonts and colours from the file's tables, and the text of windows-1251 (or the file's own code
// page) bytes and Unicode escapes. Groups it does not show are skipped. Any input gives a
// document: what cannot be understood is left out, and a file cut short gives what came before
// the cut. Takes time in proportion to the input.
void read(QByteArrayView bytes, Sink &sink);

} // namespace text::rtf
