#pragma once

// The words that the full-size base builds its recipes from.

#include <span>
#include <string_view>

namespace databuilder::fullbasewords {

// A word of a dish name and the product line that it brings into the recipe.
struct Word
{
    std::u16string_view text;
    std::u16string_view product;
};

// A dish name with placeholders: {veg} {meat} {fruit} {fish} {game} take a word, {with} a
// "с ..." phrase, {style} a "по ..." phrase, {cooking} a way of cooking.
struct Pattern
{
    std::u16string_view text;
    std::u16string_view pictureKind;
};

// A kind of course: its dish names, its usual products and the steps of its method.
struct Course
{
    std::span<const Pattern> patterns;
    std::span<const Word> with; // what goes into "{with}"
    std::span<const std::u16string_view> products;
    std::span<const std::u16string_view> preparing; // method steps, first part
    std::span<const std::u16string_view> cooking;   // method steps, middle part
    std::span<const std::u16string_view> serving;   // method steps, last part
    int minCalories;
    int maxCalories;
    bool drink;
};

extern const std::span<const Word> vegetables;
extern const std::span<const Word> meats;
extern const std::span<const Word> fruits;
extern const std::span<const Word> fishes;
extern const std::span<const Word> game;
extern const std::span<const std::u16string_view> styles;
extern const std::span<const std::u16string_view> cookings;

extern const Course soup;
extern const Course starter;
extern const Course mainCourse;
extern const Course breakfast;
extern const Course dessert;
extern const Course cake;
extern const Course pastry;
extern const Course biscuits;
extern const Course drinks;
extern const Course fishCourse;
extern const Course gameCourse;
extern const Course grill;
extern const Course festive;

// "по френски" and the like, one per country of the world cuisine, in its order.
extern const std::span<const std::u16string_view> countryStyles;

} // namespace databuilder::fullbasewords
