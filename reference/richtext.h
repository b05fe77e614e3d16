#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace reference {

// Puts rich text into the document in place of its content, as the rich-text reader reads it.
void readRichText(QByteArrayView bytes, QTextDocument &document);

} // namespace reference
