#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Pieces of RTF documents in windows-1251, as any RTF reader reads them.
namespace text::rtf {

// A colour of the document's colour table.
struct Colour
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour &) const = default;
};

// The opening of a document with one font and a colour table (colour 1 is the first given);
// the body starts in that font at that size (half points, as RTF counts them).
QByteArray documentStart(const QString &face, int halfPoints, const QList<Colour> &colours);

// Text for the body: the code page's letters as \'xx, other characters as \uN with a stand-in
// for readers without Unicode, RTF's own characters escaped. Line breaks are left to the caller.
QByteArray escaped(QStringView text);

inline constexpr char paragraphEnd[] = "\\par\n";
inline constexpr char lineBreak[] = "\\line\n";
inline constexpr char documentEnd[] = "}\n";

} // namespace text::rtf
