#pragma once

#include <QString>

namespace store {

// The database file named by a connection string ("Provider=...;Data Source=Data\x.rec;..."),
// with backslashes read as folder separators. Keys are matched without regard to case and values
// may be quoted. Throws StoreError when there is no data source.
QString dataSourceOf(const QString &connectionString);

} // namespace store
