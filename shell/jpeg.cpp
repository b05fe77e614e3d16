#include "jpeg.h"

#include "texts.h"

#include <QtEndian>

#include <cstdio> // jpeglib.h needs FILE
#include <jerror.h>
#include <jpeglib.h>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "the decoder writes BGRX, which is RGB32 only on little-endian");

namespace shell {

namespace {

// A header may claim any size; a recipe picture is never this large.
constexpr qint64 maxPixels = 50'000'000;

// libjpeg reports through callbacks; a throwing error_exit unwinds out of the library cleanly.
struct DecoderError
{
    int code;
};

struct Decompressor
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    bool cutShort = false;

    explicit Decompressor(const QByteArray &bytes)
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr cinfo) { throw DecoderError{cinfo->err->msg_code}; };
        errors.output_message = [](j_common_ptr) {};
        errors.emit_message = [](j_common_ptr cinfo, int level) {
            // A file that ends inside its image data is damaged; other warnings are harmless.
            if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
                static_cast<Decompressor *>(cinfo->client_data)->cutShort = true;
        };
        jpeg_create_decompress(&info);
        info.client_data = this;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;
};

} // namespace

JpegError::JpegError(int code) : text::Error(texts::jpegError.arg(code)), m_code(code) {}

JpegPicture JpegPicture::fromBytes(const QByteArray &bytes)
{
    JpegPicture picture;
    if (bytes.isEmpty())
        return picture;
    try {
        Decompressor d(bytes);
        jpeg_read_header(&d.info, TRUE);
        picture.m_size = QSize(int(d.info.image_width), int(d.info.image_height));
        picture.m_grayscale = d.info.jpeg_color_space == JCS_GRAYSCALE;
        picture.m_progressive = d.info.progressive_mode;
    } catch (const DecoderError &e) {
        throw JpegError(e.code);
    }
    picture.m_bytes = bytes;
    return picture;
}

QImage JpegPicture::decode() const
{
    if (m_bytes.isEmpty())
        return {};
    try {
        Decompressor d(m_bytes);
        jpeg_read_header(&d.info, TRUE);
        if (qint64(d.info.image_width) * d.info.image_height > maxPixels)
            return {};
        d.info.out_color_space = JCS_EXT_BGRX; // QImage::Format_RGB32 in memory on little-endian
        jpeg_start_decompress(&d.info);
        QImage image(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
        if (image.isNull())
            return {};
        while (d.info.output_scanline < d.info.output_height) {
            JSAMPROW row = image.scanLine(int(d.info.output_scanline));
            jpeg_read_scanlines(&d.info, &row, 1);
        }
        jpeg_finish_decompress(&d.info);
        return d.cutShort ? QImage() : image;
    } catch (const DecoderError &) {
        return {};
    }
}

} // namespace shell
