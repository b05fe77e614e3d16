#pragma once

#include "text/error.h"

#include <QString>

namespace exchange {

// A file that cannot be read as recipes: the text names the file and the line.
class ParseError final : public text::Error
{
public:
    ParseError(const QString &file, int line, const QString &what)
        : text::Error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what))
    {}
};

} // namespace exchange
