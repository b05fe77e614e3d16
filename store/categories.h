#pragma once

// The category values of the recipe tables' `Kuhnia` column: a contract between the programs and
// the shipped data. A row is listed under a category only when its value equals one of these,
// character for character (note the spelling differences between them; they are deliberate).

#include <array>
#include <string_view>

namespace store::categories {

// The nineteen sub-categories and four single categories of the general table `kitchen`.
inline constexpr std::array<std::u16string_view, 23> general = {
    u"Бърза Кухня - Закуски",
    u"Бърза Кухня - Супи",
    u"Бърза Кухня - Предястия",
    u"Бърза Кухня - Ястия",
    u"Бърза Кухня - Десерти",
    u"Сладкарска Кухня - Торти,Кексове,Рула",
    u"Сладкарска Кухня - Сладкиши",
    u"Сладкарска Кухня - Постни сладки",
    u"Сладкарска Кухня - Дребни сладки",
    u"Сезонна Кухня - Пролет",
    u"Сезонна Кухня - Лято",
    u"Сезонна Кухня - Есен",
    u"Сезонна Кухня - Зима",
    u"Мъже в кухнята - предястия и салати",
    u"Мъже в кухнята - Супи",
    u"Мъже в кухнята - Десерти",
    u"Мъже в кухнята - Ястия",
    u"Ловно-Рибарска кухня - Ловна",
    u"Ловно-Рибарска кухня - Рибарска",
    u"Празнична Кухня",
    u"Грил кухня",
    u"Кухня под налягане",
    u"Коктейли и Болета",
};

// The world-cuisine table `nationals` holds worldPrefix followed by one of these captions,
// in the order the country chooser lists them.
inline constexpr std::u16string_view worldPrefix = u"Международна Кухня - ";
inline constexpr std::array<std::u16string_view, 30> countries = {
    u"Австрия",    u"Америка",          u"Англия",          u"Африка",
    u"Белгия",     u"Германия",         u"Гърция",          u"Дания",
    u"Индия",      u"Испания",          u"Италия",          u"Китай",
    u"Корея",      u"Мексико",          u"Норвегия",        u"Полша",
    u"Португалия", u"Румъния",          u"Русия и Украйна", u"Тайланд",
    u"Турция",     u"Унгария",          u"Финландия",       u"Франция",
    u"Холандия",   u"Чехия и Словакия", u"Швейцария",       u"Швеция",
    u"Югославия",  u"Япония",
};

} // namespace store::categories
