#include "safetext.h"

namespace reference {

QString safeText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool control = u < 0x20 && u != u'\t' && u != u'\n';
        // U+FDD0 and U+FDD1 open and close a frame inside a document.
        const bool structure = u == QChar::ObjectReplacementCharacter || u == 0xFDD0 || u == 0xFDD1;
        if (control || structure || c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace reference
