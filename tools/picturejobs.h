#pragma once

#include "content.h"
#include "picture/dishpicture.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace databuilder {

struct PictureJob
{
    std::optional<PictureDescription> description; // none: the row has no picture
    QString seedText;
    picture::SizeRange size;
};

// Paints and encodes the pictures on every core; a job without a description gives a null QByteArray.
QList<QByteArray> renderPictures(const QList<PictureJob> &jobs);

} // namespace databuilder
