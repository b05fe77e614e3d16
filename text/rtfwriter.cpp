#include "rtfwriter.h"

#include "cp1251.h"

namespace text::rtf {

namespace {

QByteArray oneCharStandIn(char32_t c)
{
    const QByteArray standIn = cp1251::standIn(c);
    return standIn.size() == 1 ? standIn : QByteArrayLiteral("?");
}

} // namespace

QByteArray documentStart(const QString &face, int halfPoints, const QList<Colour> &colours)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1026\n"
                     "{\\fonttbl{\\f0\\fnil\\fcharset204 " +
                     escaped(face) +
                     ";}}\n"
                     "{\\colortbl ;";
    for (const Colour &colour : colours)
        rtf += "\\red" + QByteArray::number(colour.red) + "\\green" + QByteArray::number(colour.green) +
               "\\blue" + QByteArray::number(colour.blue) + ';';
    rtf += "}\n\\viewkind4\\uc1\\pard\\f0\\fs" + QByteArray::number(halfPoints) + '\n';
    return rtf;
}

QByteArray escaped(QStringView text)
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

} // namespace text::rtf
