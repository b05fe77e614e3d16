#pragma once

#include "content.h"
#include "diagnostics.h"
#include "sourcefile.h"

#include <QHash>

namespace databuilder {

// Reads the recipe files of one table; remembers names across files, because two files may
// hold the same category.
class RecipeReader final
{
public:
    enum class Table { Kitchen, Nationals };

    RecipeReader(Table table, Diagnostics &diagnostics) : m_table(table), m_diagnostics(diagnostics) {}

    void read(const SourceFile &file, QList<Recipe> &recipes);

private:
    struct Draft;
    void checkCategory(const SourceFile &file, int line, const QString &value);
    void readHeaderLine(const SourceFile &file, int line, const QString &text, Draft &draft);
    void finish(const SourceFile &file, Draft &draft, QList<Recipe> &recipes);

    Table m_table;
    Diagnostics &m_diagnostics;
    QHash<QString, QString> m_firstPlaces; // category and name -> "file:line"
};

} // namespace databuilder
