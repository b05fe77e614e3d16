#include "textfile.h"

#include "cp1251.h"
#include "readfile.h"

#include <QStringDecoder>

namespace text {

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

} // namespace

TextFileContent readTextFile(const QString &path)
{
    TextFileContent content;
    content.bytes = readFile(path, textFileLimit + 1);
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
    return cp1251::decode(bytes);
}

} // namespace text
