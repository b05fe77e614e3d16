#include "advicetextwriter.h"

#include "cp1251.h"
#include "markupreader.h"

namespace databuilder {

namespace {

// The control words of the body; the heading colour is the first entry of the colour table.
constexpr char rtfHeader[] = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1026\n"
                             "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\n"
                             "{\\colortbl ;\\red122\\green46\\blue18;}\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs20\n";
constexpr char rtfHeadingStart[] = "{\\b\\fs26\\cf1 ";
constexpr char rtfBoldStart[] = "{\\b ";

QByteArray oneCharStandIn(char32_t c)
{
    const QByteArray standIn = cp1251::standIn(c);
    return standIn.size() == 1 ? standIn : QByteArrayLiteral("?");
}

QByteArray escaped(const QString &text)
{
    QByteArray rtf;
    for (const char32_t c : text.toUcs4()) {
        if (c == '\\' || c == '{' || c == '}') {
            rtf.append('\\').append(char(c));
        } else if (c == '\t') {
            rtf.append("\\tab ");
        } else if (c >= 0x20 && c < 0x80) {
            rtf.append(char(c));
        } else if (const auto byte = cp1251::byteOf(c)) {
            rtf.append(QByteArrayLiteral("\\'") +
                       QByteArray::number(uchar(*byte), 16).rightJustified(2, '0'));
        } else if (c < 0x10000) {
            // \uN takes a signed 16-bit number; the one character after it is for readers
            // without Unicode.
            rtf.append("\\u" + QByteArray::number(qint16(c)) + oneCharStandIn(c));
        } else {
            rtf.append(oneCharStandIn(c));
        }
    }
    return rtf;
}

} // namespace

QByteArray adviceRtf(const AdviceText &text)
{
    QByteArray rtf = rtfHeader;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const MarkupLine &line = text.lines.at(i);
        for (const Span &span : line.spans) {
            if (line.kind == MarkupLine::Kind::Heading)
                rtf += rtfHeadingStart + escaped(span.text) + '}';
            else if (span.bold)
                rtf += rtfBoldStart + escaped(span.text) + '}';
            else
                rtf += escaped(span.text);
        }
        const bool textGoesOn = line.kind == MarkupLine::Kind::Text && i + 1 < text.lines.size() &&
                                text.lines.at(i + 1).kind == MarkupLine::Kind::Text;
        rtf += textGoesOn ? "\\line\n" : "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

QByteArray advicePlainText(const AdviceText &text)
{
    QByteArray plain;
    for (const QString &line : plainLines(text))
        plain += cp1251::encode(line) + "\r\n";
    return plain;
}

} // namespace databuilder
