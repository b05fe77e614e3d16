#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace exchange {

// One step of a method, or the heading of a part of it ("For the sauce").
struct Step
{
    QString text;
    bool heading = false;
};

// The method as our rows keep it: the steps numbered from 1, one a line, headings unnumbered.
// A step that already starts with a number ("3. ", "3) ") is numbered anew, so that a numbered
// method read back from a file comes out as it went in.
QString numberedSteps(const QList<Step> &steps);

// The lines of a method without their numbers and without blank lines.
QStringList stepTexts(const QString &burn);

// The lines of a text, trimmed, without blank ones.
QStringList nonBlankLines(const QString &text);

} // namespace exchange
