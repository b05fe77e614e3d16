#include "contentreader.h"

#include "diagnostics.h"
#include "encreader.h"
#include "markupreader.h"
#include "recipereader.h"
#include "sectiontext.h"
#include "sourcefile.h"
#include "tsvreader.h"

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

// In the order the advice book shows them.
const QStringList adviceTextNames = {u"konservirane"_s, u"ktt"_s,  u"mkt"_s, u"zdp"_s,
                                     u"kns"_s,          u"sndm"_s, u"kmg"_s, u"znr"_s};

void readRecipeFolder(const QDir &root, const QString &folder, RecipeReader::Table table,
                      QList<Recipe> &recipes, Diagnostics &diagnostics)
{
    RecipeReader reader(table, diagnostics);
    const QStringList names = QDir(root.filePath(folder)).entryList({u"*.txt"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (const auto file = readSourceFile(root, folder + u'/' + name, diagnostics))
            reader.read(*file, recipes);
    }
}

AdviceTable readTable(const QDir &root, const QString &path, const QStringList &columns,
                      Diagnostics &diagnostics)
{
    if (const auto file = readSourceFile(root, path, diagnostics))
        return readAdviceTable(*file, columns, diagnostics);
    return {columns, {}};
}

} // namespace

Content readContent(const QString &sourceDir)
{
    const QDir root(sourceDir);
    if (!root.exists())
        throw BuildError({u"%1: the source folder does not exist"_s.arg(sourceDir)});
    Diagnostics diagnostics;
    Content content;
    readRecipeFolder(root, u"kitchen"_s, RecipeReader::Table::Kitchen, content.kitchen, diagnostics);
    readRecipeFolder(root, u"nationals"_s, RecipeReader::Table::Nationals, content.nationals, diagnostics);
    if (const auto file = readSourceFile(root, u"enc/spice.txt"_s, diagnostics))
        content.spice = readEncyclopaedia(*file, diagnostics);
    if (const auto file = readSourceFile(root, u"enc/fish.txt"_s, diagnostics))
        content.fish = readEncyclopaedia(*file, diagnostics);
    content.merki = readTable(root, u"advice/merki.tsv"_s,
                              {u"Вид на продуктите"_s, u"1 чаена чашка/гр"_s, u"1 кафена чашка/гр"_s,
                               u"1 супена лъжица/гр"_s, u"1 чаена лъжица/гр"_s},
                              diagnostics);
    if (const auto file = readSourceFile(root, u"advice/merki-info.txt"_s, diagnostics))
        content.merkiInfo = proseText(file->lines);
    content.energy = readTable(root, u"advice/energy.tsv"_s,
                               {u"Продукти/100 грама"_s, u"Белтъчини/гр"_s, u"Мазнини/гр"_s,
                                u"Въглехидрати/гр"_s, u"Килокалории (ккал)"_s},
                               diagnostics);
    content.dpm = readTable(root, u"advice/dpm.tsv"_s, {u"Продукти"_s, u"Мерки"_s, u"Грамаж"_s}, diagnostics);
    for (const QString &name : adviceTextNames) {
        if (const auto file = readSourceFile(root, u"advice/%1.md"_s.arg(name), diagnostics))
            content.texts.append(readAdviceText(name, *file));
    }
    if (diagnostics.hasErrors())
        throw BuildError(diagnostics.messages());
    return content;
}

} // namespace databuilder
