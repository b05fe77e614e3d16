#pragma once

#include <QString>
#include <QStringList>

namespace databuilder {

// A recipe section as the memo shows it: line for line, blank lines at either end dropped, and
// so are comment lines ("#") at its end, which an author writes between two recipes.
QString sectionText(const QStringList &lines);

// Running prose (an explanation): lines of one paragraph are joined, since authors wrap them
// in their editor, but a line that starts a list item keeps its own line; blank lines separate
// paragraphs.
QString proseText(const QStringList &lines);

} // namespace databuilder
