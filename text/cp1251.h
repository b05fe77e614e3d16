#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Windows-1251, the code page of every text file the suite writes.
namespace text::cp1251 {

// The windows-1251 byte of a character, if the code page has it.
std::optional<char> byteOf(char32_t c);

// ASCII for a character that windows-1251 lacks ("≈" -> "~", "½" -> "1/2"); "?" if none fits.
QByteArray standIn(char32_t c);

// The text in windows-1251, with stand-ins for missing characters.
QByteArray encode(const QString &text);

// Windows-1251 bytes as text (the one byte the code page leaves out reads as U+FFFD).
QString decode(QByteArrayView bytes);

} // namespace text::cp1251
