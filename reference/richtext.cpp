#include "richtext.h"

#include "text/rtfreader.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace reference {

namespace {

QColor toColour(const text::rtf::Colour &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Writes what the reader reads through one cursor, in one edit block: otherwise each insertion
// would lay out its whole paragraph again.
class DocumentSink final : public text::rtf::Sink
{
public:
    explicit DocumentSink(QTextDocument &document) : m_cursor(&document) { m_cursor.beginEditBlock(); }

    void text(const QString &text, const text::rtf::CharFormat &format) override
    {
        m_cursor.insertText(text, charFormat(format));
    }
    void paragraphEnd(const text::rtf::ParagraphFormat &ended, const text::rtf::CharFormat &next) override
    {
        m_cursor.setBlockFormat(blockFormat(ended));
        m_cursor.insertBlock(blockFormat(ended), charFormat(next));
    }
    void finish(const text::rtf::ParagraphFormat &last) override
    {
        m_cursor.setBlockFormat(blockFormat(last));
        m_cursor.endEditBlock();
    }

private:
    static QTextCharFormat charFormat(const text::rtf::CharFormat &c)
    {
        QTextCharFormat format;
        if (c.bold)
            format.setFontWeight(QFont::Bold);
        if (c.italic)
            format.setFontItalic(true);
        if (c.underline)
            format.setFontUnderline(true);
        if (c.halfPoints > 0)
            format.setFontPointSize(c.halfPoints / 2.0);
        if (!c.font.isEmpty())
            format.setFontFamilies(QStringList{c.font});
        if (c.colour)
            format.setForeground(toColour(*c.colour));
        if (c.background)
            format.setBackground(toColour(*c.background));
        return format;
    }
    static QTextBlockFormat blockFormat(const text::rtf::ParagraphFormat &p)
    {
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        format.setLeftMargin(p.leftMargin);
        format.setRightMargin(p.rightMargin);
        format.setTextIndent(p.firstLineIndent);
        return format;
    }

    QTextCursor m_cursor;
};

} // namespace

void readRichText(QByteArrayView bytes, QTextDocument &document)
{
    document.clear();
    DocumentSink sink(document);
    text::rtf::read(bytes, sink);
}

} // namespace reference
