#pragma once

#include <QString>

#include <functional>

namespace store {

class Table;

// Appends a row named `name` to the table unless one of its rows already has that name as the
// table would store it (a short text column keeps fifty characters; a NULL name reads as empty).
// The table is read again first, and the test and the append are one write transaction, so the
// test sees what other programs wrote and no other program can add the name in between.
// fillRow sets the new row's other columns. Returns false, writing nothing and leaving the table
// on the row of that name, when the name is there.
bool appendUnlessNamed(Table &table, const QString &name, const std::function<void()> &fillRow);

} // namespace store
