/*
 * Turns the picture reference a recipe file carries into JPEG bytes. pictureFrom sorts the
 * reference into a data: URI, a file: URL, a network address or a relative path, gets the bytes
 * through dataUriBytes or localFileBytes, and passes them to asJpeg, which re-encodes anything not
 * already JPEG. Every failure along the way gives an empty array, which a Recipe keeps as no
 * picture.
 */
#include "picture.h"

#include "text/error.h"
#include "text/readfile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

constexpr int jpegQuality = 90;

QByteArray dataUriBytes(const QString &uri)
{
    // Everything before the first comma is the media-type header; with no comma there is no
    // payload, so no bytes.
    const qsizetype comma = uri.indexOf(u',');
    if (comma < 0)
        return {};
    const QString header = uri.left(comma);
    const QByteArray payload = uri.mid(comma + 1).toLatin1();
    // A base64 payload that fails to decode gives nothing rather than partial bytes; any other
    // payload is taken as percent-encoded.
    if (header.endsWith(u";base64"_s, Qt::CaseInsensitive)) {
        const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? *decoded : QByteArray();
    }
    return QByteArray::fromPercentEncoding(payload);
}

QByteArray localFileBytes(const QString &path)
{
    try {
        // Reading one byte past the limit tells a file exactly at the limit from a larger one,
        // which is dropped.
        QByteArray bytes = text::readFile(path, pictureFileLimit + 1);
        return bytes.size() > pictureFileLimit ? QByteArray() : bytes;
    } catch (const text::Error &) {
        return {}; // a picture that cannot be read is left out; the recipe still comes in
    }
}

} // namespace

QByteArray pictureFrom(const QString &reference, const QDir &baseFolder)
{
    const QString trimmed = reference.trimmed();
    if (trimmed.startsWith(u"data:"_s, Qt::CaseInsensitive))
        return asJpeg(dataUriBytes(trimmed));
    const QUrl url(trimmed);
    if (url.isLocalFile())
        return asJpeg(localFileBytes(url.toLocalFile()));
    // A scheme other than file, or a "//" network-path reference, names a network location; an
    // empty reference names nothing.
    if (!url.scheme().isEmpty() || trimmed.startsWith(u"//"_s) || trimmed.isEmpty())
        return {}; // on the network
    return asJpeg(localFileBytes(baseFolder.filePath(trimmed)));
}

QByteArray asJpeg(const QByteArray &bytes)
{
    // Bytes that already start as JPEG are returned without being decoded.
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return bytes;
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return {};
    // JPEG has no transparency: what was transparent shows white.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The painter is scoped so that it finishes drawing before the image is encoded.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(jpegQuality);
    return writer.write(opaque) ? jpeg : QByteArray();
}

QString jpegDataUri(const QByteArray &jpeg)
{
    return u"data:image/jpeg;base64,"_s + QString::fromLatin1(jpeg.toBase64());
}

} // namespace exchange
