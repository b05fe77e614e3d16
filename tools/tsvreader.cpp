#include "tsvreader.h"

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

QStringList cellsOf(const QString &line)
{
    QStringList cells = line.split(u'\t');
    for (QString &cell : cells) {
        cell = cell.trimmed();
        if (cell.isEmpty())
            cell = QString(); // an empty cell is stored as NULL
    }
    return cells;
}

} // namespace

AdviceTable readAdviceTable(const SourceFile &file, const QStringList &columns, Diagnostics &diagnostics)
{
    AdviceTable table{columns, {}};
    bool headerSeen = false;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QString &line = file.lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cells = cellsOf(line);
        if (!headerSeen) {
            headerSeen = true;
            if (cells != columns) {
                diagnostics.error(file.path, lineNo,
                                  u"the first line must name the columns \"%1\", separated by tabs"_s.arg(
                                      columns.join(u"\", \""_s)));
                return table;
            }
            continue;
        }
        if (cells.size() != columns.size()) {
            diagnostics.error(
                file.path, lineNo,
                u"%1 cells where the table has %2 columns"_s.arg(cells.size()).arg(columns.size()));
            continue;
        }
        table.rows.append(cells);
    }
    if (!headerSeen)
        diagnostics.error(file.path, 0, u"the file is empty; its first line must name the columns"_s);
    return table;
}

} // namespace databuilder
