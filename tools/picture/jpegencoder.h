#pragma once

#include <QByteArray>
#include <QImage>

namespace databuilder::picture {

// A baseline JPEG (4:2:0, optimised Huffman tables) of the image, through libjpeg directly.
QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace databuilder::picture
