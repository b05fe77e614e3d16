#include "readfile.h"

#include "error.h"
#include "texts.h"

#include <QFile>
#include <QFileInfo>

namespace text {

QString notAFileReason(const QFileInfo &info)
{
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? texts::isADirectory : texts::notARegularFile;
}

QByteArray readFile(const QString &path, qsizetype maxBytes)
{
    QFile file(path);
    const auto fail = [&](const QString &reason) {
        throw Error(texts::cannotOpenFile.arg(QFileInfo(path).absoluteFilePath(), reason));
    };
    if (const QString reason = notAFileReason(QFileInfo(path)); !reason.isEmpty())
        fail(reason);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
    return bytes;
}

} // namespace text
