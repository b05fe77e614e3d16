#include "builder.h"

#include "advicetextwriter.h"
#include "contentreader.h"
#include "databases.h"
#include "diagnostics.h"
#include "fullbase.h"
#include "picturejobs.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

constexpr picture::SizeRange authoredPictureSize{20 * 1024, 80 * 1024};
constexpr picture::SizeRange fullPictureSize{30 * 1024, 80 * 1024};

struct OutputFile
{
    QString path; // under the target folder
    QByteArray bytes;
    QString summary;
};

// The pictures of all four tables in one batch, so every core stays busy.
struct Pictures
{
    QList<QByteArray> kitchen, nationals, spice, fish;
};

Pictures paintPictures(const Content &content, picture::SizeRange recipeSize)
{
    QList<PictureJob> jobs;
    for (const QList<Recipe> *table : {&content.kitchen, &content.nationals}) {
        for (const Recipe &recipe : *table)
            jobs.append({recipe.picture, recipe.name, recipeSize});
    }
    for (const QList<EncyclopaediaEntry> *table : {&content.spice, &content.fish}) {
        for (const EncyclopaediaEntry &entry : *table)
            jobs.append({entry.picture, entry.name, authoredPictureSize});
    }
    const QList<QByteArray> all = renderPictures(jobs);
    qsizetype at = 0;
    const auto take = [&](qsizetype count) {
        QList<QByteArray> part = all.mid(at, count);
        at += count;
        return part;
    };
    Pictures pictures;
    pictures.kitchen = take(content.kitchen.size());
    pictures.nationals = take(content.nationals.size());
    pictures.spice = take(content.spice.size());
    pictures.fish = take(content.fish.size());
    return pictures;
}

qsizetype countPictures(const QList<QByteArray> &pictures)
{
    return std::ranges::count_if(pictures, [](const QByteArray &p) { return !p.isNull(); });
}

QList<OutputFile> outputFiles(const Content &content, const Pictures &pictures)
{
    QList<OutputFile> files;
    files.append({u"Data/kitchen_recepies.rec"_s,
                  recipeDatabase({{u"kitchen"_s, content.kitchen, pictures.kitchen},
                                  {u"nationals"_s, content.nationals, pictures.nationals}}),
                  u"kitchen %1 recipes (%2 with pictures), nationals %3 (%4 with pictures)"_s
                      .arg(content.kitchen.size())
                      .arg(countPictures(pictures.kitchen))
                      .arg(content.nationals.size())
                      .arg(countPictures(pictures.nationals))});
    files.append({u"Data/kitchen_favorites.rec"_s, recipeDatabase({{u"favorites"_s, {}, {}}}), u"empty"_s});
    files.append(
        {u"Data/kitchen_goshtavnik.rec"_s, recipeDatabase({{u"Моите Рецепти"_s, {}, {}}}), u"empty"_s});
    files.append({u"Data/kitchen_enc.rec"_s,
                  encyclopaediaDatabase({{u"spice"_s, content.spice, pictures.spice},
                                         {u"fish"_s, content.fish, pictures.fish}}),
                  u"spice %1, fish %2"_s.arg(content.spice.size()).arg(content.fish.size())});

    AdviceTable merki = content.merki;
    merki.columns.append(u"Инфо"_s);
    for (qsizetype i = 0; i < merki.rows.size(); ++i)
        merki.rows[i].append(i == 0 ? content.merkiInfo : QString());
    const std::pair<QString, const AdviceTable &> tables[] = {
        {u"merki"_s, merki}, {u"energy"_s, content.energy}, {u"dpm"_s, content.dpm}};
    for (const auto &[name, table] : tables) {
        files.append({u"Favour Advice/%1.fad"_s.arg(name), adviceDatabase(name, table),
                      u"%1 rows"_s.arg(table.rows.size())});
    }
    for (const AdviceText &text : content.texts) {
        const bool plain = text.name == u"sndm"_s;
        files.append({u"Favour Advice/%1.txt"_s.arg(text.name),
                      plain ? advicePlainText(text) : adviceRtf(text),
                      plain ? u"plain text"_s : u"rich text"_s});
    }
    return files;
}

void writeFiles(const QString &targetDir, const QList<OutputFile> &files)
{
    const QDir target(targetDir);
    for (const QString &folder : {u"Data"_s, u"Favour Advice"_s}) {
        if (!target.mkpath(folder))
            throw BuildError({u"%1: cannot create the folder"_s.arg(target.filePath(folder))});
    }
    for (const OutputFile &output : files) {
        // The file appears under its name only when complete.
        QSaveFile file(target.filePath(output.path));
        if (!file.open(QIODevice::WriteOnly) || file.write(output.bytes) != output.bytes.size() ||
            !file.commit())
            throw BuildError({u"%1: %2"_s.arg(file.fileName(), file.errorString())});
    }
}

} // namespace

QStringList build(const BuildOptions &options)
{
    Content content = readContent(options.sourceDir);
    if (options.full) {
        FullBase base = fullBase();
        content.kitchen = std::move(base.kitchen);
        content.nationals = std::move(base.nationals);
    }
    const Pictures pictures = paintPictures(content, options.full ? fullPictureSize : authoredPictureSize);
    const QList<OutputFile> files = outputFiles(content, pictures);
    writeFiles(options.targetDir, files);
    QStringList summary;
    for (const OutputFile &file : files)
        summary.append(u"%1: %2"_s.arg(file.path, file.summary));
    return summary;
}

} // namespace databuilder
