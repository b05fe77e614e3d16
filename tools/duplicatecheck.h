#pragma once

#include "content.h"
#include "diagnostics.h"

#include <QHash>

namespace databuilder {

// Whether two names name one dish: their words, small words left out, pair up as forms of one
// word ("Пилешко със сметана и гъби", "Пиле с гъби и сметана"), in any order; a word such as
// "салата" may stand in one name alone ("Снежанка", "Салата „Снежанка“").
bool sameDishName(const QString &a, const QString &b);

// Reports pairs of recipes, anywhere in the base, that are one dish twice: names of one dish,
// or near names whose ingredient lists weigh the same products in near the same shares.
// compositions[i] belongs to recipes[i]. Gives the number of pairs.
int checkDuplicates(const QList<const Recipe *> &recipes, const QList<QHash<QString, double>> &compositions,
                    Diagnostics &report);

} // namespace databuilder
