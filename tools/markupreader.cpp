#include "markupreader.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

// "**" pairs switch bold on and off; a "**" without its partner is just text.
QList<Span> spansOf(const QString &line)
{
    QList<Span> spans;
    const auto add = [&](const QString &text, bool bold) {
        if (!text.isEmpty())
            spans.append({text, bold});
    };
    qsizetype from = 0;
    while (true) {
        const qsizetype open = line.indexOf(u"**"_s, from);
        const qsizetype close = open < 0 ? -1 : line.indexOf(u"**"_s, open + 2);
        if (close < 0) {
            add(line.mid(from), false);
            return spans;
        }
        add(line.mid(from, open - from), false);
        add(line.mid(open + 2, close - open - 2), true);
        from = close + 2;
    }
}

QString joined(const QList<Span> &spans)
{
    QString text;
    for (const Span &span : spans)
        text += span.text;
    return text;
}

} // namespace

AdviceText readAdviceText(const QString &name, const SourceFile &file)
{
    static const QRegularExpression heading(u"^#+\\s+(.*)$"_s);
    AdviceText text{name, {}};
    for (const QString &raw : file.lines) {
        const QString line = rightTrimmed(raw);
        if (line.trimmed().isEmpty()) {
            const bool afterText =
                !text.lines.isEmpty() && text.lines.last().kind != MarkupLine::Kind::ParagraphBreak;
            if (afterText)
                text.lines.append({MarkupLine::Kind::ParagraphBreak, {}});
            continue;
        }
        if (const auto match = heading.match(line); match.hasMatch()) {
            const QString title = joined(spansOf(match.captured(1).trimmed()));
            if (!title.isEmpty())
                text.lines.append({MarkupLine::Kind::Heading, {{title, true}}});
            continue;
        }
        text.lines.append({MarkupLine::Kind::Text, spansOf(line)});
    }
    if (!text.lines.isEmpty() && text.lines.last().kind == MarkupLine::Kind::ParagraphBreak)
        text.lines.removeLast();
    return text;
}

QStringList plainLines(const AdviceText &text)
{
    QStringList lines;
    for (const MarkupLine &line : text.lines)
        lines.append(joined(line.spans));
    return lines;
}

} // namespace databuilder
