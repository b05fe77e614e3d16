#include "sourcefile.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace databuilder {

std::optional<SourceFile> readSourceFile(const QDir &root, const QString &path, Diagnostics &diagnostics)
{
    QFile file(root.filePath(path));
    if (!file.exists()) {
        diagnostics.error(path, 0, u"the file is missing"_s);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        diagnostics.error(path, 0, u"cannot be read: %1"_s.arg(file.errorString()));
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        diagnostics.error(path, 0, u"is not UTF-8 text"_s);
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    SourceFile source{path, text.split(u'\n')};
    if (text.endsWith(u'\n'))
        source.lines.removeLast();
    for (QString &line : source.lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return source;
}

QString rightTrimmed(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

} // namespace databuilder
