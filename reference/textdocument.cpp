#include "textdocument.h"

#include "richtext.h"
#include "texts.h"

#include "text/rtfreader.h"
#include "text/safetext.h"

#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace reference {

namespace {

void appendCutNote(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat note;
    note.setFontItalic(true);
    cursor.insertBlock(QTextBlockFormat(), note);
    cursor.insertText(texts::fileCut.arg(text::textFileLimit / 1024), note);
}

} // namespace

void showText(const text::TextFileContent &content, TextFormat format, QTextDocument &document)
{
    if (format == TextFormat::RichOrPlain && text::rtf::isRichText(content.bytes)) {
        readRichText(content.bytes, document);
    } else {
        QString plain = text::decodePlainText(content.bytes, content.cut);
        plain.replace(u"\r\n"_s, u"\n"_s);
        plain.replace(u'\r', u'\n');
        document.setPlainText(text::SafeText()(plain));
    }
    if (content.cut)
        appendCutNote(document);
}

} // namespace reference
