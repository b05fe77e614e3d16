#pragma once

#include <QString>

namespace store {

// Compacts the database file named by the connection string `source`: a compacted copy is
// written to the new file named by `copy` and put back over the source, and the copy is
// removed. The put-back is one journaled transaction on the source under the engine's own
// locks, and only when nothing was committed since the copy was taken; otherwise the source is
// compacted in place. Either way other connections, in this or another process, keep a sound
// file and every row that they committed. Fails with StoreError when `copy` exists already
// (the source is left as it is) and with the engine's message when the file is locked, read-only
// or cannot be written; no copy is left behind.
void compactDatabase(const QString &source, const QString &copy);

} // namespace store
