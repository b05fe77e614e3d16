#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace reference {

// The most of a text file that a page reads, so that a huge or binary file cannot hold the
// program up; a page whose file is longer says so at its end.
inline constexpr qsizetype textFileLimit = 256 * 1024;

enum class TextFormat {
    RichOrPlain, // rich text, or plain text when the file is not rich text
    Plain,       // plain text always: any markup is shown as it stands
};

struct TextFileContent
{
    QByteArray bytes; // at most textFileLimit
    bool cut = false; // the file had more
};

// Reads the start of a text file. A file that cannot be read fails with the file system's
// error, naming the file's full path.
TextFileContent readTextFile(const QString &path);

// Puts the text in the document in place of its content.
void showText(const TextFileContent &content, TextFormat format, QTextDocument &document);

// Plain text: UTF-8 when the bytes are valid UTF-8, windows-1251 otherwise.
QString decodePlainText(QByteArrayView bytes, bool cut);

} // namespace reference
