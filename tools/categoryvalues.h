#pragma once

#include <QString>

namespace databuilder {

bool isGeneralCategory(const QString &value);
// "Международна Кухня - " followed by one of the countries.
bool isWorldCategory(const QString &value);

} // namespace databuilder
