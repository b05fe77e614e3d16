#pragma once

#include "text/error.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace shell {

// A failure of the JPEG decoder: "JPEG error #<the decoder's message number>".
class JpegError final : public text::Error
{
public:
    explicit JpegError(int code);
    int code() const noexcept { return m_code; }

private:
    int m_code;
};

// The bytes of a JPEG file with its header read: width, height, grey scale and progressive are
// known at once; the image is decoded only when asked for.
class JpegPicture
{
public:
    JpegPicture() = default;
    // Reads the header of non-empty bytes (empty bytes give an empty picture); throws JpegError
    // when they do not start with a valid JPEG header.
    static JpegPicture fromBytes(const QByteArray &bytes);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    QSize size() const { return m_size; }
    bool isGrayscale() const { return m_grayscale; }
    bool isProgressive() const { return m_progressive; }
    const QByteArray &bytes() const { return m_bytes; }

    // The whole image; a null image when the data after the header are damaged or cut short.
    QImage decode() const;

private:
    QByteArray m_bytes;
    QSize m_size;
    bool m_grayscale = false;
    bool m_progressive = false;
};

} // namespace shell
