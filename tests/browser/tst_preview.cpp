/*
 * Tests the recipe print preview: the plain text that printText makes of a recipe, the cuisine
 * window's menu item that opens a modal preview with that text, and the preview's layout, font and
 * colour. It also checks that printing writes the RTF scratch file "temp" and whether closing
 * deletes it, for two layouts. The constructor points CUPS at a server that does not exist, so
 * every print fails with an error that ScriptedMessages records. rtfParagraphs reads the written
 * RTF back into paragraphs, which are compared with printText's output split at each \r or \n.
 */
#include "browserfixture.h"
#include "fixture.h"
#include "scripted.h"

#include "print/printpreview.h"
#include "print/printtext.h"
#include "shell/artwidgets.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/cp1251.h"
#include "text/inifile.h"
#include "yastovnik/profile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using namespace browsertest;

namespace {

// A program whose preview differs from the cookbook's in every way that previews differ.
const shell::PrintPreviewLayout otherPreview{
    .windowClass = u"TForm5"_s,
    .printSpot = u"Image2"_s,
    .background = u"Image1"_s,
    .closeButton = u"BitBtn2"_s,
    .closeDeletesScratchFile = false,
    .textPosition = QPoint(10, 58),
};

// The paragraphs of an RTF text as a reader that knows only the basics sees them: font and
// colour tables skipped, \'xx decoded from windows-1251, \uN taken with its stand-in dropped.
QStringList rtfParagraphs(const QByteArray &rtf)
{
    // A paragraph is stored at each \par, so any text after the last \par is not returned.
    QStringList paragraphs;
    QString current;
    // Counts open braces; bytes outside every group (depth 0) are never taken as text.
    int depth = 0;
    // Holds the depth at which fonttbl or colortbl appeared, so that nested groups inside the
    // table are skipped too.
    int skipDepth = 0; // inside a table that holds no text
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Example: in "{\rtf1{\fonttbl{\f0 X;}}", fonttbl is read at depth 2, the inner group
            // goes to depth 3 and back, and the brace that closes depth 2 ends the skipping.
            if (depth == skipDepth)
                skipDepth = 0;
            --depth;
        } else if (c == '\\') {
            const char next = rtf.at(i + 1);
            // For \'xx, the two hex digits give one windows-1251 byte; i += 3 plus the loop's ++i
            // steps past the backslash, the quote and both digits.
            if (next == '\'') {
                if (!skipDepth)
                    current += text::cp1251::decode(QByteArray::fromHex(rtf.mid(i + 2, 2)));
                i += 3;
                continue;
            }
            // \\, \{ and \} are literal characters; ++i plus the loop's step skips both bytes.
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipDepth)
                    current += QLatin1Char(next);
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < rtf.size() &&
                   (std::isalpha(uchar(rtf[end])) || rtf[end] == '-' || std::isdigit(uchar(rtf[end]))))
                ++end;
            const QByteArray word = rtf.mid(i + 1, end - i - 1);
            if (end < rtf.size() && rtf[end] == ' ')
                ++end;
            // The loop's ++i then lands on the first byte after the word.
            i = end - 1;
            if (word == "fonttbl" || word == "colortbl")
                skipDepth = depth;
            else if (skipDepth)
                continue;
            else if (word == "par")
                paragraphs << std::exchange(current, QString());
            else if (word == "tab")
                current += u'\t';
            else if (word.startsWith('u') && word.size() > 1 &&
                     (std::isdigit(uchar(word[1])) || word[1] == '-')) {
                current += QChar(char16_t(word.mid(1).toShort()));
                ++i; // the stand-in
            }
        } else if (c != '\r' && c != '\n' && !skipDepth && depth > 0) {
            // Other bytes are taken as Latin-1 text; line breaks in the RTF source are not text.
            current += QLatin1Char(c);
        }
    }
    return paragraphs;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const print::ShownRecipe sample{u"Таратор"_s, u"120 ккал"_s, u"4"_s, u"1 краставица\n500 г кисело мляко"_s,
                                u"Нарежете {ситно} краставицата."_s};

} // namespace

class TestPreview : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestPreview() : ProgramTest(yastovnik::profile)
    {
        // No print server here: printing must find no default printer. The printing test prints
        // for real.
        qputenv("CUPS_SERVER", QDir::temp().filePath(u"no-cups-server-here"_s).toLocal8Bit());
    }

private slots:

    void printText_data()
    {
        QTest::addColumn<QString>("calories");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("expected");
        // Each label and each value sits on its own line, ended by \r, with an empty line between
        // sections; the products keep their own \n.
        QTest::newRow("every field")
            << u"120 ккал"_s << u"4"_s
            << u"Наименование на рецептата:\rТаратор\r\rКалории:\r120 ккал\r\rПорции:\r4\r\r"
               u"Продукти:\r1 краставица\n500 г кисело мляко\r\rНачин на приготвяне:\r"
               u"Нарежете {ситно} краставицата."_s;
        // Empty calories and portions still leave the label and an empty value line, so every
        // later line keeps its place.
        QTest::newRow("no calories or portions")
            << QString() << QString()
            << u"Наименование на рецептата:\rТаратор\r\rКалории:\r\r\rПорции:\r\r\rПродукти:\r1 краставица\n"
               u"500 г кисело мляко\r\rНачин на приготвяне:\rНарежете {ситно} краставицата."_s;
    }
    void printText()
    {
        QFETCH(QString, calories);
        QFETCH(QString, portions);
        QFETCH(QString, expected);
        // A copy, so each row starts from the same sample fields.
        print::ShownRecipe recipe = sample;
        recipe.calories = calories;
        recipe.portions = portions;
        QCOMPARE(print::printText(recipe), expected);
    }

    // The cuisine window's menu item puts what its fields show into the modal preview.
    void previewShowsWhatTheWindowShows()
    {
        fixture::Recipe r = recipe(u"Таратор"_s, u"Бърза Кухня - Супи"_s);
        r.kalorii = u"120 ккал"_s;
        r.porcii = u"4"_s;
        r.products = u"1 краставица\r\n500 г кисело мляко"_s;
        r.burn = u"Нарежете {ситно} краставицата."_s;
        insertRecipes(recipesFile(), u"kitchen"_s, {r});
        yastovnik::Forms forms;
        browser::CuisineWindow *w = window(forms, 5);
        w->show();
        clickSpot(w, u"Image4"_s);
        pick(w, 0);
        w->findChild<QAction *>(u"N9"_s)->trigger();
        QWidget *preview = forms.byNumber(23);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
        QCOMPARE(preview->size(), QSize(636, 575));
        QStringList paragraphs;
        auto *text = preview->findChild<QTextEdit *>(u"PrintPreview"_s);
        // One QTextBlock per paragraph; splitting "\r\r" gives an empty string, which matches an
        // empty block.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            paragraphs << block.text();
        QCOMPARE(paragraphs, print::printText(sample).split(QRegularExpression(u"[\r\n]"_s)));
    }

    // Printing writes "temp" first, then fails for want of a printer; the window stays. Closing
    // deletes the file in this program only.
    void printWritesTheScratchFile_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("printSpot");
        QTest::addColumn<QString>("closeButton");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<bool>("closeDeletes");
        QTest::newRow("yastovnik") << 0 << u"Image1"_s << u"BitBtn1"_s << u"Image2"_s
                                   << QRect(10, 56, 616, 505) << true;
        QTest::newRow("other program")
            << 1 << u"Image2"_s << u"BitBtn2"_s << u"Image1"_s << QRect(10, 58, 616, 505) << false;
    }
    void printWritesTheScratchFile()
    {
        QFETCH(int, program);
        QFETCH(QString, printSpot);
        QFETCH(QString, closeButton);
        QFETCH(QString, background);
        QFETCH(QRect, text);
        QFETCH(bool, closeDeletes);
        folder().writeSettings("[Settings]\r\nFont=DejaVu Serif\r\nColorFont=255\r\nColor=65280\r\n");
        fixture::ScriptedMessages messages;
        // Row 0 uses the cookbook's layout and row 1 uses otherPreview; they differ in widget
        // names, text top (56 against 58) and whether closing deletes the file.
        print::PrintPreview preview(program == 0 ? yastovnik::profile.printPreview : otherPreview);
        preview.setText(print::printText(sample));
        preview.show();

        // The spot and button geometry is the same in both rows; the layout struct gives only the
        // names and the text position.
        QCOMPARE(preview.findChild<shell::HotSpot *>(printSpot)->geometry(), QRect(456, 28, 161, 21));
        QCOMPARE(preview.findChild<shell::HotSpot *>(printSpot)->toolTip(), u"Отпечатване"_s);
        QCOMPARE(preview.findChild<QToolButton *>(closeButton)->geometry(), QRect(616, 3, 15, 15));
        QVERIFY(preview.findChild<shell::ArtPicture *>(background));
        auto *view = preview.findChild<QTextEdit *>(u"PrintPreview"_s);
        QCOMPARE(view->geometry(), text);
        // The text takes the face and colour of the settings; the background stays the window colour.
        const QTextCharFormat format = view->document()->begin().begin().fragment().charFormat();
        QCOMPARE(format.fontFamilies().toStringList().value(0), u"DejaVu Serif"_s);
        QCOMPARE(format.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::white));
        // Nothing is printed yet, so there is no scratch file.
        QCOMPARE(preview.scratchFile(), QString());

        // Two clicks: each failed attempt reports once, and the preview stays usable for another
        // print.
        for (int print = 0; print < 2; ++print)
            QTest::mouseClick(preview.findChild<shell::HotSpot *>(printSpot), Qt::LeftButton);
        const fixture::ScriptedMessages::Shown noPrinter{shell::MessageKind::Error,
                                                         u"There is no default printer currently selected"_s};
        QCOMPARE(messages.shown, (QList<fixture::ScriptedMessages::Shown>{noPrinter, noPrinter}));
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.scratchFile(), u"temp"_s);
        const QByteArray rtf = readFile(folder().path(u"temp"_s));
        // ansicpg1251 matches the windows-1251 decoding in rtfParagraphs.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
        QVERIFY(rtf.contains("DejaVu Serif;"));
        QVERIFY(rtf.contains("\\red255\\green0\\blue0;"));
        // Escaped braces are counted by both count('{') and count("\\{"), so subtracting them
        // leaves only the grouping braces, which must balance.
        QCOMPARE(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
        QCOMPARE(rtfParagraphs(rtf), print::printText(sample).split(QRegularExpression(u"[\r\n]"_s)));

        preview.findChild<QToolButton *>(closeButton)->click();
        QVERIFY(!preview.isVisible());
        // Only the yastovnik row deletes the file on close.
        QCOMPARE(QFile::exists(folder().path(u"temp"_s)), !closeDeletes);
    }

    void unwritableScratchFileStopsThePrint()
    {
        // A folder named temp makes writing the scratch file fail.
        QVERIFY(QDir(folder().path()).mkdir(u"temp"_s));
        fixture::ScriptedMessages messages;
        print::PrintPreview preview(yastovnik::profile.printPreview);
        preview.setText(print::printText(sample));
        preview.show();
        QTest::mouseClick(preview.findChild<shell::HotSpot *>(u"Image1"_s), Qt::LeftButton);
        // Only the write error is shown; the no-printer error that a print attempt would raise
        // does not appear.
        QCOMPARE(messages.shown.size(), 1); // nothing printed: no word of the printer
        QVERIFY2(messages.shown.first().text.startsWith(
                     u"Cannot create file \"%1\". "_s.arg(folder().path(u"temp"_s))),
                 qPrintable(messages.shown.first().text));
        preview.BitBtn1Click(); // the folder is not a scratch file to delete
        QVERIFY(QFileInfo(folder().path(u"temp"_s)).isDir());
    }

    void closingBeforeAnyPrintDeletesNothing()
    {
        // An existing "temp" that the preview did not write must survive closing, because
        // scratchFile is still empty.
        QFile other(folder().path(u"temp"_s));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        print::PrintPreview preview(yastovnik::profile.printPreview);
        preview.show();
        preview.BitBtn1Click();
        QVERIFY(QFile::exists(folder().path(u"temp"_s)));
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
