#include "encreader.h"

#include "picturedescription.h"
#include "sectiontext.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

struct Draft
{
    EncyclopaediaEntry entry;
    int line = 0;
    QStringList explanation;
    bool latinSeen = false;
    bool pictureSeen = false;
};

// Before its explanation an entry may have "Латинско:" and "Снимка:" lines; gives false for
// the first line of the explanation.
bool readHeaderLine(const SourceFile &file, int line, const QString &text, Draft &draft,
                    Diagnostics &diagnostics)
{
    const qsizetype colon = text.indexOf(u':');
    const QString key = text.left(colon).trimmed();
    const QString value = text.mid(colon + 1).trimmed();
    const bool latin = key == u"Латинско"_s;
    if (colon < 0 || (!latin && key != u"Снимка"_s))
        return false;
    bool &seen = latin ? draft.latinSeen : draft.pictureSeen;
    if (seen) {
        diagnostics.error(file.path, line, u"\"%1:\" comes twice in this entry"_s.arg(key));
        return true;
    }
    seen = true;
    if (latin)
        draft.entry.latinName = value.isEmpty() ? QString() : value;
    else
        draft.entry.picture = parsePictureDescription(value, file.path, line, diagnostics);
    return true;
}

} // namespace

QList<EncyclopaediaEntry> readEncyclopaedia(const SourceFile &file, Diagnostics &diagnostics)
{
    QList<EncyclopaediaEntry> entries;
    QHash<QString, int> firstLines;
    std::optional<Draft> draft;

    const auto finish = [&] {
        if (!draft)
            return;
        EncyclopaediaEntry &entry = draft->entry;
        entry.explanation = proseText(draft->explanation);
        bool valid = true;
        if (entry.name.isEmpty()) {
            diagnostics.error(file.path, draft->line, u"an entry without a name"_s);
            valid = false;
        } else if (firstLines.contains(entry.name)) {
            diagnostics.error(file.path, draft->line,
                              u"the name \"%1\" is already used at line %2"_s.arg(entry.name)
                                  .arg(firstLines.value(entry.name)));
            valid = false;
        } else {
            firstLines.insert(entry.name, draft->line);
        }
        if (entry.explanation.isEmpty()) {
            diagnostics.error(file.path, draft->line,
                              u"the entry \"%1\" has no explanation"_s.arg(entry.name));
            valid = false;
        }
        if (valid)
            entries.append(entry);
    };

    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QString text = rightTrimmed(file.lines.at(i));
        if (text.startsWith(u"=="_s)) {
            finish();
            draft.emplace();
            draft->line = lineNo;
            draft->entry.name = text.mid(2).trimmed();
            continue;
        }
        if (text.startsWith(u'#'))
            continue;
        if (!draft) {
            if (!text.trimmed().isEmpty())
                diagnostics.error(file.path, lineNo, u"text before the first entry (\"== \" and its name)"_s);
            continue;
        }
        if (draft->explanation.isEmpty()) {
            if (text.trimmed().isEmpty() || readHeaderLine(file, lineNo, text, *draft, diagnostics))
                continue;
        }
        draft->explanation.append(text);
    }
    finish();
    return entries;
}

} // namespace databuilder
