#pragma once

// Reading back what the data builder wrote: raw SQLite, libjpeg headers and a small RTF reader,
// independent of the builder's own code.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The rows of a query on a database file opened read-only: NULL is an invalid QVariant, a blob
// a QByteArray, text a QString, an integer a qlonglong.
QList<QVariantList> queryRows(const QString &file, const QString &sql, const QVariantList &arguments = {});

// Name and declared type of each column of a table, as "Name TYPE".
QStringList columnsOf(const QString &file, const QString &table);

struct JpegHeader
{
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
};
// Decodes only the header; throws std::runtime_error for bytes that are no JPEG.
JpegHeader readJpegHeader(const QByteArray &bytes);

// The text of an RTF document (\par and \line as "\n", \'xx as windows-1251, \uN) and the
// text of its bold runs, each run followed by "|".
struct RtfText
{
    QString text;
    QString bold;
};
RtfText readRtf(const QByteArray &rtf);

QByteArray fileBytes(const QString &path);
