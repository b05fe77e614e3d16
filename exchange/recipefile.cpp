/*
 * Reads and writes recipe files. readRecipeFile loads at most the size limit, decodes the text in
 * the given or detected charset, and guesses the format from the text itself with contentOf before
 * handing it to the JSON-LD, HTML or MealMaster reader. writeRecipeFile picks the format from the
 * file name alone and writes through QSaveFile. Reading fails on a file over the limit or one that
 * yields no recipes.
 */
#include "recipefile.h"

#include "jsonld.h"
#include "mealmaster.h"
#include "texts.h"

#include "text/error.h"
#include "text/readfile.h"
#include "text/texts.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

enum class Content { MealMaster, Json, Html };

Content contentOf(const QString &text)
{
    // Leading whitespace is trimmed so an indented JSON document still counts as JSON; a "<script"
    // anywhere, in any case, makes the text HTML even when it does not start with "<".
    const QStringView start = QStringView(text).trimmed();
    if (start.startsWith(u'{') || start.startsWith(u'['))
        return Content::Json;
    if (start.startsWith(u'<') || text.contains(u"<script"_s, Qt::CaseInsensitive))
        return Content::Html;
    return Content::MealMaster;
}

} // namespace

QList<Recipe> readRecipeFile(const QString &path, std::optional<Charset> charset)
{
    // One byte past the limit is read so that a larger file is told from one exactly at it.
    const QByteArray bytes = text::readFile(path, recipeFileLimit + 1);
    if (bytes.size() > recipeFileLimit)
        throw text::Error(text::texts::cannotOpenFile.arg(QFileInfo(path).absoluteFilePath(),
                                                          texts::fileTooLarge.arg(recipeFileLimitMb)));
    const QString text = decodeText(bytes, charset);
    // Lines are counted from 1, and relative picture paths resolve against the file's own folder.
    const Origin origin{path, 1, QFileInfo(path).absoluteDir()};
    QList<Recipe> recipes;
    switch (contentOf(text)) {
    case Content::Json:
        recipes = readJsonLd(text, origin);
        break;
    case Content::Html:
        recipes = readHtmlPage(text, origin);
        break;
    case Content::MealMaster:
        recipes = readMealMaster(text, path);
        break;
    }
    // An empty result from any reader is an error, so an import never silently adds nothing.
    if (recipes.isEmpty())
        throw text::Error(texts::noRecipes.arg(path));
    return recipes;
}

std::optional<Format> formatOfFileName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is lowered first, so "RECIPES.MMF" is MealMaster too.
    if (suffix == u"mmf"_s || suffix == u"mm"_s || suffix == u"txt"_s)
        return Format::MealMaster;
    if (suffix == u"json"_s || suffix == u"jsonld"_s)
        return Format::JsonLd;
    return std::nullopt;
}

void writeRecipeFile(const QString &path, const QList<Recipe> &recipes)
{
    const std::optional<Format> format = formatOfFileName(path);
    if (!format)
        throw text::Error(texts::unknownFormat.arg(path));
    const QByteArray bytes =
        *format == Format::JsonLd ? writeJsonLd(recipes) : writeMealMaster(recipes).toUtf8();
    QSaveFile file(path);
    // Each failing step throws the same message built from QSaveFile's error string; a QSaveFile
    // that is never committed discards its temporary file and leaves the target as it was.
    const auto fail = [&] {
        throw text::Error(texts::cannotWriteFile.arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    if (file.write(bytes) != bytes.size())
        fail();
    if (!file.commit())
        fail();
}

} // namespace exchange
