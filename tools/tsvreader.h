#pragma once

#include "content.h"
#include "diagnostics.h"
#include "sourcefile.h"

namespace databuilder {

// Reads a tab-separated advice table whose first line must name exactly the given columns.
AdviceTable readAdviceTable(const SourceFile &file, const QStringList &columns, Diagnostics &diagnostics);

} // namespace databuilder
