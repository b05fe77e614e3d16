#pragma once

#include "content.h"
#include "sourcefile.h"

namespace databuilder {

// Reads an advice text in its light markup: "# " headings, "**bold**", blank lines as
// paragraph breaks, other line breaks kept.
AdviceText readAdviceText(const QString &name, const SourceFile &file);

// The text without markup, one entry per line (a paragraph break gives an empty line).
QStringList plainLines(const AdviceText &text);

} // namespace databuilder
