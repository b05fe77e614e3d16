#pragma once

#include <QByteArray>
#include <QString>

class QFileInfo;

namespace text {

// Why a path that exists is no file to read, as the file system would say it: a folder, or a
// FIFO, device or socket; empty for a regular file (or a path that does not exist).
QString notAFileReason(const QFileInfo &info);

// The bytes of a file, at most maxBytes of them when maxBytes is not negative. A file that
// cannot be read fails with an Error naming its full path and the reason; so does a FIFO or a device,
// which could hold the program up (a FIFO waits for a writer), before it is opened.
QByteArray readFile(const QString &path, qsizetype maxBytes = -1);

} // namespace text
