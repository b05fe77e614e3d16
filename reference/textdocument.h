#pragma once

#include "text/textfile.h"

class QTextDocument;

namespace reference {

enum class TextFormat {
    RichOrPlain, // rich text, or plain text when the file is not rich text
    Plain,       // plain text always: any markup is shown as it stands
};

// Puts the text in the document in place of its content.
void showText(const text::TextFileContent &content, TextFormat format, QTextDocument &document);

} // namespace reference
