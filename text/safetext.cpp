#include "safetext.h"

namespace text {

namespace {
// Longer than any word; laying out a longer unbroken run takes time that grows with its square.
constexpr int longestRun = 200;
} // namespace

QString SafeText::operator()(QStringView piece)
{
    QString safe;
    safe.reserve(piece.size() + piece.size() / longestRun);
    for (qsizetype i = 0; i < piece.size(); ++i) {
        QChar c = piece.at(i);
        if (c.isHighSurrogate() && i + 1 < piece.size() && piece.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += piece.at(++i);
            m_run += 2;
            continue;
        }
        const char16_t u = c.unicode();
        const bool control = u < 0x20 && u != u'\t' && u != u'\n';
        // U+FDD0 and U+FDD1 open and close a frame inside a document.
        const bool structure = u == QChar::ObjectReplacementCharacter || u == 0xFDD0 || u == 0xFDD1;
        if (control || structure || c.isSurrogate())
            c = QChar::ReplacementCharacter;
        if (c.isSpace()) {
            m_run = 0;
        } else if (++m_run > longestRun) {
            safe += QChar(0x200B); // an invisible place to break the line
            m_run = 1;
        }
        safe += c;
    }
    return safe;
}

} // namespace text
