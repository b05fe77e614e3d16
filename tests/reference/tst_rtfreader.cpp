/*
 * Checks the rich text reader and the plain text decoding beside it, mostly by passing byte
 * strings to reference::readRichText and comparing the document's text. shown turns paragraph
 * separators into newlines but keeps line separators, so the data rows can tell which break each
 * control word produced. formats inspects character and block formats at fixed positions, and
 * longRunsKeepTheirLetters checks the zero-width break points added to long runs. The remaining
 * tests cover recognising rich text, choosing a plain text encoding, and laying out each file from
 * a fixture folder.
 */
#include "reference/richtext.h"
#include "reference/textdocument.h"
#include "text/cp1251.h"
#include "text/rtfreader.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the document shows: paragraphs on lines of their own, line breaks as U+2028.
QString shown(const QTextDocument &document)
{
    // toRawText is used instead of toPlainText, which also turns U+2028 into a newline and
    // no-break spaces into ordinary spaces. That would hide the \line and \~ results checked
    // below.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString readRich(const QByteArray &rtf)
{
    QTextDocument document;
    reference::readRichText(rtf, document);
    return shown(document);
}

// The format of the character at a position.
QTextCharFormat formatAt(QTextDocument &document, int position)
{
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is placed one past the position. formatAt(document, 0) therefore reports the first letter.
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void readsText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("windows-1251 escapes")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'c1\'fa\'eb\'e3\'e0\'f0\'e8\'ff})") << u"България"_s;
        QTest::newRow("windows-1251 without a code page") << QByteArray(R"({\rtf1 \'e0\'e1})") << u"аб"_s;
        QTest::newRow("bytes written as they are") << QByteArray("{\\rtf1 \xe0\xe1}") << u"аб"_s;
        QTest::newRow("the file's own code page")
            << QByteArray(R"({\rtf1\ansi\ansicpg1252 caf\'e9})") << u"café"_s;
        // \f1 carries \fcharset204, so its escape is read as Cyrillic, while \f0 uses the file's
        // 1252 code page. That is why the two escapes yield one Cyrillic and one Western letter.
        QTest::newRow("a Cyrillic font in a Western file")
            << QByteArray(
                   R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f1 \'e0\f0 \'e9})")
            << u"аé"_s;
        QTest::newRow("escapes in either case") << QByteArray(R"({\rtf1 \'C0\'e0})") << u"Аа"_s;
        QTest::newRow("Unicode with its stand-in") << QByteArray(R"({\rtf1 \u1046?\u1078?})") << u"Жж"_s;
        QTest::newRow("two stand-ins, escapes count as one")
            << QByteArray(R"({\rtf1\uc2 \u1046\'3f\'3fz})") << u"Жz"_s;
        QTest::newRow("no stand-in") << QByteArray(R"({\rtf1\uc0 \u1046 z})") << u"Жz"_s;
        // A negative value is taken plus 65536: -1279 + 65536 = 64257, which is U+FB01, the fi
        // ligature.
        QTest::newRow("negative Unicode") << QByteArray(R"({\rtf1 \u-1279?})") << u"ﬁ"_s;
        // -10179 and -8704 become 55357 (0xD83D) and 56832 (0xDE00). These are a high and a low
        // surrogate, which combine into U+1F600.
        QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << u"😀"_s;
        // A high surrogate with no low one after it becomes U+FFFD, and the text after it stays.
        QTest::newRow("half a surrogate pair") << QByteArray(R"({\rtf1 \u-10179?x})") << u"\uFFFDx"_s;
        QTest::newRow("stand-ins end with the group") << QByteArray(R"({\rtf1\uc3 \u1046{x}y})") << u"Жxy"_s;
        QTest::newRow("escaped braces and backslash") << QByteArray(R"({\rtf1 a\{b\}c\\d})") << u"a{b}c\\d"_s;
        QTest::newRow("named characters")
            << QByteArray(R"({\rtf1 a\emdash b\endash c\~d\bullet\ldblquote e\rdblquote})")
            << u"a—b–c\u00A0d•“e”"_s;
        // \par ends a paragraph and shows as a newline, while \line gives U+2028.
        QTest::newRow("paragraphs, line breaks, tabs")
            << QByteArray(R"({\rtf1 one\par two\line three\tab four})") << u"one\ntwo\u2028three\tfour"_s;
        // Of the two blanks after \b0, the first ends the control word and the second is text.
        QTest::newRow("a blank ends a control word")
            << QByteArray(R"({\rtf1\b bold\b0  two})") << u"bold two"_s;
        QTest::newRow("line ends are no text") << QByteArray("{\\rtf1 a\r\nb\nc}") << u"abc"_s;
        QTest::newRow("nested groups") << QByteArray(R"({\rtf1 a{b{c}d}e})") << u"abcde"_s;
        QTest::newRow("font and colour tables")
            << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})") << u"x"_s;
        // A group opened with \* and an unknown control word is dropped together with everything
        // nested in it.
        QTest::newRow("unknown destination")
            << QByteArray(R"({\rtf1 a{\*\unknown hidden {nested \par} text}b})") << u"ab"_s;
        QTest::newRow("groups that are never shown")
            << QByteArray(
                   R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e47}a})")
            << u"a"_s;
        QTest::newRow("a field shows its result")
            << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})") << u"link"_s;
        // \bin3 reads the next three bytes, here three closing braces, as data and not as group
        // ends, so only a and b reach the text.
        QTest::newRow("binary data") << QByteArray(R"({\rtf1 a\bin3 }}}b})") << u"ab"_s;
        // A length beyond the input consumes the rest of it without failing.
        QTest::newRow("binary data past the end") << QByteArray(R"({\rtf1 a\bin999 xyz)") << u"a"_s;
        // Once the outer group closes, nothing after it is read.
        QTest::newRow("text after the last brace") << QByteArray(R"({\rtf1 a}b})") << u"a"_s;
        QTest::newRow("closing braces missing") << QByteArray(R"({\rtf1 a{\b b{\i c)") << u"abc"_s;
        QTest::newRow("cut inside an escape") << QByteArray(R"({\rtf1 a\'e)") << u"a"_s;
        QTest::newRow("cut inside a control word") << QByteArray(R"({\rtf1 a\pa)") << u"a"_s;
        QTest::newRow("cut after a backslash") << QByteArray(R"({\rtf1 a\)") << u"a"_s;
        QTest::newRow("cut Unicode escape") << QByteArray(R"({\rtf1 a\u)") << u"a"_s;
        QTest::newRow("control characters") << QByteArray("{\\rtf1 a\x01\x7f"
                                                          R"(\u0?\u65532?b})")
                                            << u"a\x7f\uFFFD\uFFFDb"_s;
        QTest::newRow("huge numbers")
            << QByteArray(R"({\rtf1\fs99999999999999\li-99999999999 \u99999999999 ?x})") << u"\uFFFDx"_s;
        QTest::newRow("empty") << QByteArray(R"({\rtf1})") << QString();
        // 5000 nested groups must still yield the text inside them and the text after them.
        const int depth = 5000;
        QTest::newRow("deep nesting")
            << QByteArray("{\\rtf1 " + QByteArray(depth, '{') + "x" + QByteArray(depth, '}') + "y}")
            << u"xy"_s;
    }
    void readsText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(readRich(rtf), text);
    }

    // The fragment sets centring, a left indent, font 1 at \fs32 and bold, then italic, underline
    // and colour 1 in turn. \plain resets the character formatting, and the second \pard resets
    // the paragraph.
    void formats()
    {
        const QByteArray rtf =
            R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
            R"({\colortbl;\red200\green0\blue0;}\pard\qc\li300\f1\fs32\b B{\i I}\b0{\ul U}\ulnone\cf1 C)"
            R"(\plain P\par\pard L})";
        QTextDocument document;
        reference::readRichText(rtf, document);
        QCOMPARE(shown(document), u"BIUCP\nL"_s);

        const QTextCharFormat b = formatAt(document, 0);
        QVERIFY(b.font().bold() && !b.fontItalic());
        // \fs counts half-points, so 32 gives 16.
        QCOMPARE(b.fontPointSize(), 16.0);
        QCOMPARE(b.fontFamilies().toStringList(), QStringList{u"Times New Roman"_s});
        const QTextCharFormat i = formatAt(document, 1);
        QVERIFY(i.font().bold() && i.fontItalic());
        const QTextCharFormat u = formatAt(document, 2);
        QVERIFY(u.fontUnderline() && !u.font().bold() && !u.fontItalic());
        const QTextCharFormat c = formatAt(document, 3);
        QVERIFY(!c.fontUnderline());
        QCOMPARE(c.foreground().color(), QColor(200, 0, 0));
        const QTextCharFormat p = formatAt(document, 4);
        // After \plain none of the earlier properties remain set, and the font falls back to
        // \deff0, which is Arial.
        QVERIFY(!p.font().bold() && !p.hasProperty(QTextFormat::ForegroundBrush) &&
                !p.hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(p.fontFamilies().toStringList(), QStringList{u"Arial"_s}); // the default font

        const QTextBlock first = document.firstBlock();
        QCOMPARE(first.blockFormat().alignment(), Qt::AlignHCenter);
        // \li300 is expected to become a left margin of 20.0.
        QCOMPARE(first.blockFormat().leftMargin(), 20.0);
        QCOMPARE(first.next().blockFormat().alignment(), Qt::AlignLeft);
    }

    void longRunsKeepTheirLetters()
    {
        // A run longer than any word, even one split into differently formatted pieces, may get
        // invisible places to break the line, and nothing else.
        const QByteArray rtf = "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(500) + "}";
        // The rich document holds 500 pairs of one-letter bold and italic groups, and the plain
        // one holds 1000 letters a. In both, a U+200B must appear, and removing every U+200B must
        // leave exactly the original letters.
        QTextDocument rich;
        reference::readRichText(rtf, rich);
        QTextDocument plain;
        reference::showText({QByteArray(1000, 'a'), false}, reference::TextFormat::Plain, plain);
        for (auto [document, letters] :
             {std::pair{&rich, u"xy"_s.repeated(500)}, std::pair{&plain, QString(1000, u'a')}}) {
            const QString text = document->toPlainText();
            QVERIFY(text.contains(QChar(0x200B)));
            QCOMPARE(QString(text).remove(QChar(0x200B)), letters);
        }
    }

    // Only bytes that begin with "{\rtf" count as rich text. The signature alone is enough, while
    // a leading blank, other markup or no bytes at all is not.
    void recognisesRichText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rich");
        QTest::newRow("rich text") << QByteArray(R"({\rtf1 x})") << true;
        QTest::newRow("cut after the signature") << QByteArray(R"({\rtf)") << true;
        QTest::newRow("plain text") << text::cp1251::encode(u"Съвет"_s) << false;
        QTest::newRow("a blank before it") << QByteArray(R"( {\rtf1 x})") << false;
        QTest::newRow("another markup") << QByteArray("<html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void recognisesRichText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rich);
        QCOMPARE(text::rtf::isRichText(bytes), rich);
    }

    // cut tells the decoder that the bytes end before the file does. Cut inside a letter, the
    // partial UTF-8 sequence is dropped and the rest stays UTF-8. The same bytes read as a whole
    // file are not valid UTF-8, so they are decoded as windows-1251 instead.
    void plainTextEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << u"Мерки и теглилки"_s.toUtf8() << false << u"Мерки и теглилки"_s;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xef\xbb\xbf") + u"Сол"_s.toUtf8() << false << u"Сол"_s;
        QTest::newRow("windows-1251")
            << text::cp1251::encode(u"Мерки и теглилки"_s) << false << u"Мерки и теглилки"_s;
        QTest::newRow("plain ASCII") << QByteArray("salt") << false << u"salt"_s;
        QTest::newRow("UTF-8 cut inside a letter") << u"Сол"_s.toUtf8().chopped(1) << true << u"Со"_s;
        QTest::newRow("unfinished letter in a whole file")
            << u"Сол"_s.toUtf8().chopped(1) << false
            << QString(text::cp1251::decode(u"Сол"_s.toUtf8().chopped(1)));
    }
    void plainTextEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cut);
        QFETCH(QString, text);
        QCOMPARE(text::decodePlainText(bytes, cut), text);
    }

    // Adds one row per file in the RTF_FIXTURES folder, named after the file.
    void fixturesReadSafely_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator files(QStringLiteral(RTF_FIXTURES), QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
    }
    void fixturesReadSafely()
    {
        // Each of these once crashed or hung the reader; now each gives a document that lays out.
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        // Each file is shown both as rich-or-plain and as plain text, in a document 460 wide; a
        // positive laid-out height counts as success.
        for (const auto format : {reference::TextFormat::RichOrPlain, reference::TextFormat::Plain}) {
            QTextDocument document;
            document.setTextWidth(460);
            reference::showText({bytes, false}, format, document);
            QVERIFY(document.size().height() > 0);
        }
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
