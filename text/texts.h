#pragma once

#include <QString>

// The texts of failures to read files, exactly as the user sees them.
namespace text::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString cannotOpenFile = u"Cannot open file \"%1\". %2"_s;
inline const QString notARegularFile = u"Not a regular file"_s;
inline const QString isADirectory = u"Is a directory"_s;
inline const QString unableToWrite = u"Unable to write to %1"_s;

} // namespace text::texts
