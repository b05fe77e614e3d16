#include "categoryvalues.h"

#include "store/categories.h"

#include <algorithm>

namespace databuilder {

bool isGeneralCategory(const QString &value)
{
    return std::ranges::any_of(store::categories::general,
                               [&](std::u16string_view v) { return QStringView(v) == value; });
}

bool isWorldCategory(const QString &value)
{
    const QStringView prefix(store::categories::worldPrefix);
    if (!value.startsWith(prefix))
        return false;
    const QStringView country = QStringView(value).mid(prefix.size());
    return std::ranges::any_of(store::categories::countries,
                               [&](std::u16string_view v) { return QStringView(v) == country; });
}

} // namespace databuilder
