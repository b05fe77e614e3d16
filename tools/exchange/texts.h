#pragma once

#include <QString>

namespace exchangetool::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString help = uR"(Употреба:
  cookbook-exchange import ФАЙЛ... --into БАЗА [--table ТАБЛИЦА] [--encoding КОДИРАНЕ]
  cookbook-exchange export БАЗА --table ТАБЛИЦА [--name ИМЕ...] --to ФАЙЛ
  cookbook-exchange --help

import  внася рецептите от файловете (MealMaster, JSON-LD в .json или в HTML страница) в таблицата
        (по подразбиране „Моите Рецепти“) наведнъж: при грешка не се внася нищо. Рецепта с име,
        което таблицата вече има, се пропуска. Кодирането (utf-8, windows-1251, cp866) се
        разпознава само, ако не е дадено.
export  изнася редовете на таблицата (или само тези с дадените имена) във файл: .mmf, .mm или
        .txt за MealMaster, .json за JSON-LD.

Изход: 0 успех, 1 неуспех (файл, ред, база), 2 грешни аргументи.
)"_s;

inline const QString prefix = u"cookbook-exchange: "_s;
inline const QString seeHelp = u"\n(cookbook-exchange --help казва как)"_s;
inline const QString noCommand = u"дайте команда: import или export"_s;
inline const QString unknownCommand = u"непозната команда „%1“"_s;
inline const QString unknownOption = u"непознат аргумент „%1“"_s;
inline const QString missingValue = u"„%1“ иска стойност"_s;
inline const QString missingOption = u"липсва %1"_s;
inline const QString noFiles = u"няма файлове за внасяне"_s;
inline const QString oneDatabase = u"дайте точно една база"_s;
inline const QString exported = u"Изнесени: %1"_s;

} // namespace exchangetool::texts
