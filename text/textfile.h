#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

// The most of a text file that a page reads, so that a huge or binary file cannot hold the
// program up; a page whose file is longer says so at its end.
inline constexpr qsizetype textFileLimit = 256 * 1024;

struct TextFileContent
{
    QByteArray bytes; // at most textFileLimit
    bool cut = false; // the file had more
};

// Reads the start of a text file. A file that cannot be read fails as readFile does.
TextFileContent readTextFile(const QString &path);

// Plain text: UTF-8 when the bytes are valid UTF-8, windows-1251 otherwise.
QString decodePlainText(QByteArrayView bytes, bool cut);

} // namespace text
