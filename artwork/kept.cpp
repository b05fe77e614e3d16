/*
 * Keeps painted pixmaps as files in the cache folder so later runs can skip painting. kept() makes
 * a path from the name, size and ratio and returns the stored image if read() accepts it.
 * Otherwise it paints, converts the result to premultiplied ARGB32 and has write() store it as a
 * Header followed by raw pixel rows.
 */
#include "kept.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace artwork::detail {

namespace {

// Raw pixels behind a small header: reading them back is a copy, not a decode.
struct Header
{
    char magic[8];
    // Sizes are in device pixels. bytesPerLine lets read() refuse rows laid out differently from
    // what QImage now allocates.
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};
constexpr char magic[8] = {'c', 'b', 'a', 'r', 't', '0', '0', '1'};

QString folder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    // Because ARTWORK_VERSION is part of the folder, a different artwork version never reads
    // another version's files.
    return cache + u"/cookbook-artwork/"_s + QStringLiteral(ARTWORK_VERSION);
}

QString fileFor(const QString &name, QSize size, qreal dpr)
{
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    // Names carry texts (titles, labels); a digest keeps the file name short and safe.
    const QByteArray key = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return u"%1/%2-%3x%4@%5.pixels"_s.arg(dir, QString::fromLatin1(key))
        .arg(size.width())
        .arg(size.height())
        .arg(dpr);
}

QImage read(const QString &path, qreal dpr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Header header{};
    // A short read, wrong magic, non-positive size or other format yields a null image, which
    // kept() treats as a miss.
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.magic, magic, sizeof magic) != 0 || header.width <= 0 || header.height <= 0 ||
        header.format != QImage::Format_ARGB32_Premultiplied)
        return {};
    QImage image(header.width, header.height, QImage::Format_ARGB32_Premultiplied);
    if (image.bytesPerLine() != header.bytesPerLine ||
        file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    // The ratio is not stored. The caller's ratio is applied, and kept() checks the pixel size
    // against it.
    image.setDevicePixelRatio(dpr);
    return image;
}

void write(const QString &path, const QImage &image)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    QSaveFile file(path); // whole or not at all: another program may read it meanwhile
    if (!file.open(QIODevice::WriteOnly))
        return;
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = image.width();
    header.height = image.height();
    header.bytesPerLine = qint32(image.bytesPerLine());
    header.format = image.format();
    file.write(reinterpret_cast<const char *>(&header), sizeof header);
    file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    // commit replaces the file only if every write succeeded; otherwise any earlier file stays.
    file.commit();
}

} // namespace

QPixmap kept(const QString &name, QSize size, qreal dpr, const std::function<QPixmap()> &paint)
{
    const QString path = fileFor(name, size, dpr);
    if (path.isEmpty())
        return paint();
    const QImage stored = read(path, dpr);
    // The stored image must hold size × dpr pixels. At 640x540 and ratio 1.5 that is 960x810;
    // anything else is painted afresh and written over the file.
    if (!stored.isNull() && stored.size() == size * dpr)
        return QPixmap::fromImage(stored);
    const QPixmap painted = paint();
    QImage image = painted.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    write(path, image);
    return painted;
}

} // namespace artwork::detail
