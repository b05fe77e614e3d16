#include "picturedescription.h"

#include "picture/dishpicture.h"

using namespace Qt::StringLiterals;

namespace databuilder {

std::optional<PictureDescription> parsePictureDescription(const QString &value, const QString &file, int line,
                                                          Diagnostics &diagnostics)
{
    const QStringList words = value.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        diagnostics.error(file, line, u"a picture needs a kind"_s);
        return std::nullopt;
    }
    PictureDescription description{words.first(), {}};
    if (!picture::kinds().contains(description.kind)) {
        diagnostics.error(file, line,
                          u"unknown picture kind \"%1\" (known: %2)"_s.arg(description.kind,
                                                                           picture::kinds().join(u", "_s)));
        return std::nullopt;
    }
    if (words.size() > 3) {
        diagnostics.error(file, line, u"a picture takes at most two colours"_s);
        return std::nullopt;
    }
    for (qsizetype i = 1; i < words.size(); ++i) {
        // Any colour Qt knows is taken (#rrggbb as documented, also #rgb or a name).
        const QColor colour = QColor::fromString(words.at(i));
        if (!colour.isValid()) {
            diagnostics.error(file, line, u"\"%1\" is not a colour (write #rrggbb)"_s.arg(words.at(i)));
            return std::nullopt;
        }
        description.colours.append(colour);
    }
    return description;
}

} // namespace databuilder
