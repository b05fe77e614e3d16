#pragma once

#include <QString>
#include <QStringList>

namespace databuilder {

struct BuildOptions
{
    QString sourceDir;
    QString targetDir;
    // The full-size base: synthetic recipes in the counts of the shipped cookbook.
    bool full = false;
};

// Writes Data/ and Favour Advice/ under the target folder and gives a line per written file.
// Throws BuildError; when the content is invalid nothing is written, and each file is replaced
// whole or not at all.
QStringList build(const BuildOptions &options);

} // namespace databuilder
