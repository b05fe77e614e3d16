#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace reference::rtf {

// Whether the bytes are rich text: they open the way every rich-text file opens.
bool isRichText(QByteArrayView bytes);

// Puts rich text into the document in place of its content: paragraphs and line breaks, bold,
// italic, underline, font sizes, fonts and colours from the file's tables, and the text of
// windows-1251 (or the file's own code page) bytes and Unicode escapes. Groups it does not show
// are skipped. Any input gives a document: what cannot be understood is left out, and a file cut
// short shows what came before the cut. Takes time in proportion to the input.
void read(QByteArrayView bytes, QTextDocument &document);

} // namespace reference::rtf
