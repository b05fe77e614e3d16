#pragma once

#include "recipe.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

namespace exchange {

// Where the text being read came from: the file's name for messages, the line its text starts
// on, and the folder that local picture paths are relative to.
struct Origin
{
    QString fileName;
    int firstLine = 1;
    QDir folder;
};

// The schema.org Recipe objects in JSON-LD text: the top object, a list, "@graph", or any object
// or list inside them. Fails with a ParseError naming the file and line of malformed JSON.
QList<Recipe> readJsonLd(const QString &json, const Origin &origin);

// The recipes of every <script type="application/ld+json"> block of an HTML page.
QList<Recipe> readHtmlPage(const QString &html, const Origin &origin);

// The recipes as JSON-LD (one Recipe object, or several under "@graph"), pictures as data: URIs.
QByteArray writeJsonLd(const QList<Recipe> &recipes);

} // namespace exchange
