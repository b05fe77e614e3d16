#include "cp1251.h"

#include "error.h"

#include <QHash>
#include <QStringDecoder>

namespace text::cp1251 {

namespace {

// The characters of the bytes 0x80 to 0xFF.
QString buildUpperHalfText()
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw Error(QStringLiteral("the windows-1251 converter is not available"));
    QString characters;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = char(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        characters += decoded.size() == 1 ? decoded.at(0) : QChar(QChar::ReplacementCharacter);
    }
    return characters;
}

const QString &upperHalfText()
{
    static const QString characters = buildUpperHalfText();
    return characters;
}

QHash<char32_t, char> buildUpperHalf()
{
    QHash<char32_t, char> bytes;
    const QString &characters = upperHalfText();
    for (int i = 0; i < characters.size(); ++i) {
        if (characters.at(i) != QChar::ReplacementCharacter)
            bytes.insert(characters.at(i).unicode(), char(0x80 + i));
    }
    return bytes;
}

} // namespace

std::optional<char> byteOf(char32_t c)
{
    static const QHash<char32_t, char> upperHalf = buildUpperHalf();
    if (c < 0x80)
        return char(c);
    if (const auto it = upperHalf.constFind(c); it != upperHalf.cend())
        return *it;
    return std::nullopt;
}

QByteArray standIn(char32_t c)
{
    switch (c) {
    case U'≈':
    case U'∼':
        return "~";
    case U'½':
        return "1/2";
    case U'⅓':
        return "1/3";
    case U'⅔':
        return "2/3";
    case U'¼':
        return "1/4";
    case U'¾':
        return "3/4";
    case U'×':
        return "x";
    case U'−':
    case U'‐':
    case U'‑':
    case U'‒':
        return "-";
    case U'′':
        return "'";
    case U'″':
        return "\"";
    case U'≤':
        return "<=";
    case U'≥':
        return ">=";
    default:
        return "?";
    }
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (const auto byte = byteOf(c))
            bytes.append(*byte);
        else
            bytes.append(standIn(c));
    }
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    const QString &upperHalf = upperHalfText();
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = uchar(byte);
        text += b < 0x80 ? QChar(char16_t(b)) : upperHalf.at(b - 0x80);
    }
    return text;
}

} // namespace text::cp1251
