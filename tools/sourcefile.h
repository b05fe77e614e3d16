#pragma once

#include "diagnostics.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace databuilder {

// An authored file as lines, named by its path under the source folder ("kitchen/x.txt").
struct SourceFile
{
    QString path;
    QStringList lines; // without line ends; a CR before the LF is dropped too
};

// Reports a missing, unreadable or non-UTF-8 file and gives nothing.
std::optional<SourceFile> readSourceFile(const QDir &root, const QString &path, Diagnostics &diagnostics);

// The line with blanks at its end removed; authors do not see them and never mean them.
QString rightTrimmed(const QString &line);

} // namespace databuilder
