#pragma once

// The 16x16 menu images of the actions on a shown recipe in the own-recipe and favourite lists.

#include <QIcon>

namespace artwork {

enum class RecipeAction {
    Change, // a recipe card with a pencil
    Remove, // a recipe card with a red cross
};
QIcon recipeActionImage(RecipeAction action);

} // namespace artwork
