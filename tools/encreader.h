#pragma once

#include "content.h"
#include "diagnostics.h"
#include "sourcefile.h"

namespace databuilder {

// Reads one chapter of the encyclopaedia (spices or fish).
QList<EncyclopaediaEntry> readEncyclopaedia(const SourceFile &file, Diagnostics &diagnostics);

} // namespace databuilder
