#pragma once

#include <QString>

namespace reference {

// Text that a document can take as it stands: control characters other than tab and line feed,
// the characters a document keeps for its own frames and objects, and halves of surrogate pairs
// without their partner become the replacement character.
QString safeText(QString text);

} // namespace reference
