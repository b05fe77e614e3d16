#pragma once

#include "content.h"

#include <QByteArray>
#include <QStringList>

namespace databuilder::picture {

// The kinds of dish that can be painted ("soup", "cake", "spice-seeds" ...).
const QStringList &kinds();

struct SizeRange
{
    int minBytes;
    int maxBytes;
};

// A photo-like JPEG of the dish, its size within the range. The same description and seed text give
// the same bytes.
QByteArray dishJpeg(const PictureDescription &description, const QString &seedText, SizeRange size);

} // namespace databuilder::picture
