#include "cp1251.h"

#include <QHash>
#include <QStringDecoder>

#include <stdexcept>

namespace shell::cp1251 {

namespace {

QHash<char32_t, char> buildUpperHalf()
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw std::runtime_error("the windows-1251 converter is not available");
    QHash<char32_t, char> bytes;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = char(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
            bytes.insert(decoded.at(0).unicode(), byte);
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

} // namespace shell::cp1251
