#pragma once

// The authored content after reading, before it becomes database rows and files.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace databuilder {

// A picture to paint: a dish kind and up to two colours (main, second).
struct PictureDescription
{
    QString kind;
    QList<QColor> colours;
};

// Optional text columns are null QStrings when their line is missing, so they become NULL.
struct Recipe
{
    QString name;
    QString products;
    QString method;
    QString calories;
    QString portions;
    std::optional<PictureDescription> picture;
    QString category;
    // Where it was written, for the content checks: the file ("kitchen/x.txt"), its "== " line and
    // the line of the first line of products.
    QString file;
    int line = 0;
    int productsLine = 0;
};

struct EncyclopaediaEntry
{
    QString name;
    QString latinName;
    QString explanation;
    std::optional<PictureDescription> picture;
};

// Cells that were empty in the source are null QStrings.
struct AdviceTable
{
    QStringList columns;
    QList<QStringList> rows;
};

// One line of an advice text: a heading, a line of running text, or a paragraph break.
struct Span
{
    QString text;
    bool bold = false;
};
struct MarkupLine
{
    enum class Kind { Heading, Text, ParagraphBreak };
    Kind kind = Kind::Text;
    QList<Span> spans;
};
struct AdviceText
{
    QString name; // the file's base name, e.g. "ktt"
    QList<MarkupLine> lines;
};

struct Content
{
    QList<Recipe> kitchen;
    QList<Recipe> nationals;
    QList<EncyclopaediaEntry> spice;
    QList<EncyclopaediaEntry> fish;
    AdviceTable merki;
    QString merkiInfo;
    AdviceTable energy;
    AdviceTable dpm;
    QList<AdviceText> texts;
};

} // namespace databuilder
