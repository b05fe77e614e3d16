#include "catalogue.h"

#include "texts.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace browser::catalogue {

const QList<CuisineEntry> &all()
{
    static const QList<CuisineEntry> entries{
        {5,
         u"Бърза Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::HotSpots,
         {{"Image1", {56, 403, 65, 21}, u"Закуски"_s, u"Бърза Кухня - Закуски"_s},
          {"Image4", {176, 423, 57, 21}, u"Супи"_s, u"Бърза Кухня - Супи"_s},
          {"Image2", {56, 450, 81, 21}, u"Предястия"_s, u"Бърза Кухня - Предястия"_s},
          {"Image5", {176, 480, 57, 21}, u"Ястия"_s, u"Бърза Кухня - Ястия"_s},
          {"Image3", {56, 500, 65, 21}, u"Десерти"_s, u"Бърза Кухня - Десерти"_s}},
         {},
         249,
         {312, 32, 553, 17},
         {24, 534},
         {}},
        {6,
         u"Сладкарска Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::HotSpots,
         {{"Image1",
           {56, 406, 145, 21},
           u"Торти, Кексове и Рула"_s,
           u"Сладкарска Кухня - Торти,Кексове,Рула"_s},
          {"Image2", {104, 436, 145, 21}, u"Сладкиши и Пудинги"_s, u"Сладкарска Кухня - Сладкиши"_s},
          {"Image3", {56, 468, 105, 21}, u"Постни сладки"_s, u"Сладкарска Кухня - Постни сладки"_s},
          {"Image4", {144, 496, 105, 21}, u"Дребни сладки"_s, u"Сладкарска Кухня - Дребни сладки"_s}},
         {},
         257,
         {304, 32, 569, 17},
         {24, 534},
         {}},
        {7,
         u"Световна Кухня"_s,
         RecipeTable::Nationals,
         Chooser::Countries,
         {},
         {},
         257,
         {304, 32, 569, 17},
         {24, 532},
         {}},
        {8,
         u"Сезонна Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::HotSpots,
         {{"Image1", {56, 406, 57, 19}, u"Пролет"_s, u"Сезонна Кухня - Пролет"_s},
          {"Image2", {192, 436, 57, 21}, u"Лято"_s, u"Сезонна Кухня - Лято"_s},
          {"Image3", {56, 468, 57, 21}, u"Есен"_s, u"Сезонна Кухня - Есен"_s},
          {"Image4", {192, 496, 57, 21}, u"Зима"_s, u"Сезонна Кухня - Зима"_s}},
         {},
         257,
         {304, 32, 569, 17},
         {24, 534},
         {}},
        {9,
         u"Мъже в Кухнята"_s,
         RecipeTable::Kitchen,
         Chooser::HotSpots,
         {{"Image1", {56, 408, 81, 17}, u"Предястия"_s, u"Мъже в кухнята - предястия и салати"_s},
          {"Image2", {184, 440, 65, 17}, u"Супи"_s, u"Мъже в кухнята - Супи"_s},
          {"Image3", {56, 472, 73, 17}, u"Десерти"_s, u"Мъже в кухнята - Десерти"_s},
          {"Image4", {176, 498, 73, 17}, u"Ястия"_s, u"Мъже в кухнята - Ястия"_s}},
         {},
         257,
         {304, 32, 561, 17},
         {24, 534},
         {}},
        {10,
         u"Празнична Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::OnShow,
         {},
         u"Празнична Кухня"_s,
         257,
         {304, 32, 561, 17},
         {24, 534},
         {}},
        {11,
         u"Грил Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::OnShow,
         {},
         u"Грил кухня"_s,
         257,
         {304, 32, 569, 17},
         {24, 534},
         {}},
        {12,
         u"Кухня под налягане"_s,
         RecipeTable::Kitchen,
         Chooser::OnShow,
         {},
         u"Кухня под налягане"_s,
         257,
         {304, 32, 569, 17},
         {24, 534},
         QPoint(72, 113)},
        {13,
         u"Коктейли и Болета"_s,
         RecipeTable::Kitchen,
         Chooser::OnShow,
         {},
         u"Коктейли и Болета"_s,
         257,
         {304, 32, 569, 17},
         {24, 534},
         {}},
        {16,
         u"Ловно-Рибарска Кухня"_s,
         RecipeTable::Kitchen,
         Chooser::HotSpots,
         {{"Image1", {56, 416, 57, 25}, u"Ловна"_s, u"Ловно-Рибарска кухня - Ловна"_s},
          {"Image2", {56, 480, 73, 25}, u"Рибарска"_s, u"Ловно-Рибарска кухня - Рибарска"_s}},
         {},
         249,
         {312, 32, 553, 17},
         {24, 534},
         {}},
    };
    return entries;
}

const CuisineEntry &entry(int form)
{
    for (const CuisineEntry &e : all()) {
        if (e.form == form)
            return e;
    }
    throw std::out_of_range("no cuisine window has that number");
}

const QList<Country> &countries()
{
    static const QList<Country> list{
        {u"Австрия"_s, 5},     {u"Америка"_s, 22},         {u"Англия"_s, 4},           {u"Африка"_s, -1},
        {u"Белгия"_s, 6},      {u"Германия"_s, 8},         {u"Гърция"_s, 9},           {u"Дания"_s, 7},
        {u"Индия"_s, -1},      {u"Испания"_s, 10},         {u"Италия"_s, 11},          {u"Китай"_s, -1},
        {u"Корея"_s, -1},      {u"Мексико"_s, -1},         {u"Норвегия"_s, 12},        {u"Полша"_s, 13},
        {u"Португалия"_s, 14}, {u"Румъния"_s, 15},         {u"Русия и Украйна"_s, 16}, {u"Тайланд"_s, -1},
        {u"Турция"_s, 21},     {u"Унгария"_s, 0},          {u"Финландия"_s, 3},        {u"Франция"_s, 2},
        {u"Холандия"_s, 17},   {u"Чехия и Словакия"_s, 1}, {u"Швейцария"_s, 19},       {u"Швеция"_s, 18},
        {u"Югославия"_s, 20},  {u"Япония"_s, -1},
    };
    return list;
}

QString countryValue(const QString &caption)
{
    return texts::worldPrefix + caption;
}

} // namespace browser::catalogue
