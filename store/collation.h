#pragma once

#include <QStringView>

struct sqlite3;

namespace store {

// Bulgarian alphabetical order (ICU collator "bg"): negative, zero or positive like strcmp.
int compareBulgarian(QStringView a, QStringView b);

// SQL LIKE with % and _ wildcards, ignoring letter case across Unicode (ICU case folding);
// escape, when not null, makes the next pattern character literal.
bool likeMatches(QStringView text, QStringView pattern, QChar escape = {});

// Replaces LIKE on a connection with likeMatches, so Cyrillic text matches in any letter case.
void installLike(sqlite3 *db);

} // namespace store
