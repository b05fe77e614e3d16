#include "textfile.h"

#include "rtfreader.h"
#include "safetext.h"
#include "texts.h"

#include "shell/texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace reference {

namespace {

// The length of the bytes without a UTF-8 sequence that the cut left unfinished at their end.
qsizetype withoutUnfinishedSequence(QByteArrayView bytes)
{
    qsizetype lead = bytes.size();
    int continuations = 0;
    while (continuations < 3 && lead > 0 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80) {
        --lead;
        ++continuations;
    }
    if (lead == 0)
        return bytes.size();
    const uchar first = uchar(bytes[lead - 1]);
    const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return continuations + 1 < length ? lead - 1 : bytes.size();
}

void appendCutNote(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat note;
    note.setFontItalic(true);
    cursor.insertBlock(QTextBlockFormat(), note);
    cursor.insertText(texts::fileCut.arg(textFileLimit / 1024), note);
}

} // namespace

TextFileContent readTextFile(const QString &path)
{
    QFile file(path);
    const auto fail = [&] {
        throw std::runtime_error(
            shell::texts::cannotOpenFile.arg(QFileInfo(path).absoluteFilePath(), file.errorString())
                .toStdString());
    };
    if (!file.open(QIODevice::ReadOnly))
        fail();
    TextFileContent content;
    content.bytes = file.read(textFileLimit + 1);
    if (file.error() != QFileDevice::NoError)
        fail();
    content.cut = content.bytes.size() > textFileLimit;
    if (content.cut)
        content.bytes.truncate(textFileLimit);
    return content;
}

QString decodePlainText(QByteArrayView bytes, bool cut)
{
    const QByteArrayView whole = cut ? bytes.first(withoutUnfinishedSequence(bytes)) : bytes;
    if (whole.isValidUtf8()) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8.decode(whole);
    }
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(bytes);
}

void showText(const TextFileContent &content, TextFormat format, QTextDocument &document)
{
    if (format == TextFormat::RichOrPlain && rtf::isRichText(content.bytes)) {
        rtf::read(content.bytes, document);
    } else {
        QString text = decodePlainText(content.bytes, content.cut);
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
        document.setPlainText(SafeText()(text));
    }
    if (content.cut)
        appendCutNote(document);
}

} // namespace reference
