#include "advicetextwriter.h"

#include "markupreader.h"

#include "text/cp1251.h"
#include "text/rtfwriter.h"

namespace databuilder {

namespace {

// The heading colour is colour 1 of the document's colour table.
constexpr text::rtf::Colour headingColour{122, 46, 18};
constexpr char rtfHeadingStart[] = "{\\b\\fs26\\cf1 ";
constexpr char rtfBoldStart[] = "{\\b ";

} // namespace

QByteArray adviceRtf(const AdviceText &text)
{
    using text::rtf::escaped;
    QByteArray rtf = text::rtf::documentStart(QStringLiteral("Arial"), 20, {headingColour});
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const MarkupLine &line = text.lines.at(i);
        for (const Span &span : line.spans) {
            if (line.kind == MarkupLine::Kind::Heading)
                rtf += rtfHeadingStart + escaped(span.text) + '}';
            else if (span.bold)
                rtf += rtfBoldStart + escaped(span.text) + '}';
            else
                rtf += escaped(span.text);
        }
        const bool textGoesOn = line.kind == MarkupLine::Kind::Text && i + 1 < text.lines.size() &&
                                text.lines.at(i + 1).kind == MarkupLine::Kind::Text;
        rtf += textGoesOn ? text::rtf::lineBreak : text::rtf::paragraphEnd;
    }
    rtf += text::rtf::documentEnd;
    return rtf;
}

QByteArray advicePlainText(const AdviceText &text)
{
    QByteArray plain;
    for (const QString &line : plainLines(text))
        plain += text::cp1251::encode(line) + "\r\n";
    return plain;
}

} // namespace databuilder
