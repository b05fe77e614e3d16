#include "sectiontext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

QStringList withoutOuterBlankLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool startsListItem(const QString &line)
{
    static const QRegularExpression item(u"^\\s*([-*•–—]\\s|\\d+[.)]\\s)"_s);
    return item.match(line).hasMatch();
}

} // namespace

QString sectionText(const QStringList &lines)
{
    QStringList kept = lines;
    while (!kept.isEmpty() && (kept.last().trimmed().isEmpty() || kept.last().startsWith(u'#')))
        kept.removeLast();
    return withoutOuterBlankLines(kept).join(u'\n');
}

QString proseText(const QStringList &lines)
{
    QString text;
    bool paragraphBreak = false;
    for (const QString &raw : withoutOuterBlankLines(lines)) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            paragraphBreak = true;
            continue;
        }
        if (!text.isEmpty())
            text += paragraphBreak ? u"\n\n"_s : startsListItem(raw) ? u"\n"_s : u" "_s;
        text += line;
        paragraphBreak = false;
    }
    return text;
}

} // namespace databuilder
