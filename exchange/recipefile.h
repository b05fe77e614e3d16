#pragma once

#include "charset.h"
#include "recipe.h"

#include <QList>
#include <QString>

#include <optional>

namespace exchange {

// The largest recipe file that an import reads.
inline constexpr qsizetype recipeFileLimitMb = 64;
inline constexpr qsizetype recipeFileLimit = recipeFileLimitMb * 1024 * 1024;

enum class Format { MealMaster, JsonLd };

// The recipes of a file, whatever its format: JSON-LD, an HTML page holding JSON-LD, or
// MealMaster text, in the charset given or the one detected. Fails with a message naming the
// file (and the line, for a file that cannot be parsed); a file without recipes fails too.
QList<Recipe> readRecipeFile(const QString &path, std::optional<Charset> charset = std::nullopt);

// The format that a file name's ending asks for: .mmf, .mm or .txt MealMaster, .json or .jsonld
// JSON-LD; none for any other.
std::optional<Format> formatOfFileName(const QString &path);

// Writes the recipes in the format of the file's name, in UTF-8; the file is replaced whole or not
// at all.
void writeRecipeFile(const QString &path, const QList<Recipe> &recipes);

} // namespace exchange
