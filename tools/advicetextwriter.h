#pragma once

#include "content.h"

#include <QByteArray>

namespace databuilder {

// RTF in windows-1251 that any RTF reader shows: headings bold and a little larger, "**" parts
// bold, paragraph breaks as empty paragraphs, kept line breaks as \line.
QByteArray adviceRtf(const AdviceText &text);

// Plain windows-1251 text without the markup, CRLF line ends.
QByteArray advicePlainText(const AdviceText &text);

} // namespace databuilder
