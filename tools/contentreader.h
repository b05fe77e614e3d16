#pragma once

#include "content.h"

#include <QStringList>

namespace databuilder {

// The advice texts, in the order the advice book shows them; sndm is the plain one.
inline const QStringList adviceTextNames = {
    QStringLiteral("konservirane"), QStringLiteral("ktt"),  QStringLiteral("mkt"), QStringLiteral("zdp"),
    QStringLiteral("kns"),          QStringLiteral("sndm"), QStringLiteral("kmg"), QStringLiteral("znr")};

// Reads and checks the whole authored folder; throws BuildError listing every problem.
Content readContent(const QString &sourceDir);

} // namespace databuilder
