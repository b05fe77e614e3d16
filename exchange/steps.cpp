/*
 * Converts a method between a list of steps and the numbered, one-step-a-line text of a recipe
 * row; withoutNumber strips an existing leading number so that numbering is applied only once.
 */
#include "steps.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

QString withoutNumber(const QString &line)
{
    // One to three digits, optional spaces, "." or ")", then at least one space: "12) Stir"
    // becomes "Stir", while "1.5 cups" and "2023. Note" keep their text.
    static const QRegularExpression number(u"^\\d{1,3}\\s*[.)]\\s+"_s);
    const QRegularExpressionMatch match = number.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : line;
}

} // namespace

QString numberedSteps(const QList<Step> &steps)
{
    QStringList lines;
    // Blank steps and headings take no number, so "Mix", a heading and "Bake" come out as "1.
    // Mix", the heading, "2. Bake".
    int number = 0;
    for (const Step &step : steps) {
        const QString text = step.text.trimmed();
        if (text.isEmpty())
            continue;
        if (step.heading)
            lines << text;
        else
            lines << u"%1. %2"_s.arg(++number).arg(withoutNumber(text));
    }
    return lines.join(u'\n');
}

QStringList stepTexts(const QString &burn)
{
    QStringList texts;
    for (const QString &line : nonBlankLines(burn))
        texts << withoutNumber(line);
    return texts;
}

QStringList nonBlankLines(const QString &text)
{
    QStringList lines;
    // Lines are split on "\n" only; trimming also drops a trailing "\r" from Windows line ends.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed.toString();
    }
    return lines;
}

} // namespace exchange
