#pragma once

#include "content.h"

#include <QString>

namespace databuilder {

// Reads and checks the whole authored folder; throws BuildError listing every problem.
Content readContent(const QString &sourceDir);

} // namespace databuilder
