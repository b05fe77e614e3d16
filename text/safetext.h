#pragma once

#include <QString>

namespace text {

// Makes text, piece by piece, such that a document can take it as it stands: control characters
// other than tab and line feed, the characters a document keeps for its own frames and objects,
// and halves of surrogate pairs without their partner become the replacement character; a run of
// more letters than any word has, even across pieces, gets invisible places to break the line, so
// that laying it out does not hold the program up.
class SafeText
{
public:
    QString operator()(QStringView piece);
    // A new paragraph starts a new run.
    void paragraphEnded() { m_run = 0; }

private:
    int m_run = 0; // letters since the last place to break the line
};

} // namespace text
