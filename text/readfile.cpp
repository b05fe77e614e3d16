#include "readfile.h"

#include "error.h"
#include "texts.h"

#include <QFile>
#include <QFileInfo>

namespace text {

QByteArray readFile(const QString &path, qsizetype maxBytes)
{
    QFile file(path);
    const auto fail = [&](const QString &reason) {
        throw Error(texts::cannotOpenFile.arg(QFileInfo(path).absoluteFilePath(), reason));
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        fail(texts::notARegularFile);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
    return bytes;
}

} // namespace text
