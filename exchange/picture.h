#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace exchange {

// The largest picture file that an import reads.
inline constexpr qsizetype pictureFileLimit = 32 * 1024 * 1024;

// The JPEG bytes of a picture named by a recipe file: a data: URI, or a local file given as a
// file: URL or as a path relative to the recipe file's folder. Anything on the network is never
// fetched, and gives no picture; so does a file that cannot be read or holds no picture.
QByteArray pictureFrom(const QString &reference, const QDir &baseFolder);

// JPEG bytes as they are; a picture in another format converted to JPEG; nothing for bytes that
// hold no picture.
QByteArray asJpeg(const QByteArray &bytes);

// The JPEG bytes as a data: URI.
QString jpegDataUri(const QByteArray &jpeg);

} // namespace exchange
