#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace exchange {

// The character sets that recipe files from other programs come in.
enum class Charset { Utf8, Windows1251, Cp866 };

// The charset a name stands for ("utf-8", "windows-1251", "cp1251", "cp866", "ibm866"), if known.
std::optional<Charset> charsetNamed(QStringView name);

// The charset of the bytes: UTF-8 when ICU's detector finds it (or there is a UTF-8 byte order
// mark); otherwise windows-1251 or CP866, whichever makes the non-ASCII bytes read as Cyrillic
// words (ICU's detector does not know CP866).
Charset detectCharset(QByteArrayView bytes);

// The bytes as text in the given charset, or in the detected one; a UTF-8 byte order mark is
// dropped.
QString decodeText(QByteArrayView bytes, std::optional<Charset> charset = std::nullopt);

} // namespace exchange
