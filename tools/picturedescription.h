#pragma once

#include "content.h"
#include "diagnostics.h"

#include <optional>

namespace databuilder {

// Reads the value of a "Снимка:" line: "<kind> [colour [colour]]".
std::optional<PictureDescription> parsePictureDescription(const QString &value, const QString &file, int line,
                                                          Diagnostics &diagnostics);

} // namespace databuilder
