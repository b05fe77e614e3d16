/*
 * Tests the advice book, a window with ten tabbed pages: their captions and tab rows, text pages
 * that reread a file from the "Favour Advice" folder on each visit, the error messages for missing
 * files and for paths that are not regular files, how rich, plain and UTF-8 text are shown, the
 * cutting of oversized files, and three database grids. advice() builds a path in the profile's
 * folder, view() finds a text editor by name, and choose() clicks a tab and asserts that it became
 * current. ScriptedMessages records messages instead of showing them, and RawDb writes straight
 * into the .fad tables before the book is built. A missing database makes the constructor throw
 * store::StoreError.
 */
#include "fixture.h"
#include "scripted.h"

#include "reference/advicebook.h"
#include "reference/pagecontrol.h"
#include "reference/textdocument.h"
#include "shell/appearance.h"
#include "shell/runprogram.h"
#include "store/errors.h"
#include "text/cp1251.h"
#include "yastovnik/profile.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes raw bytes with no encoding of its own. The QFile closes when it leaves scope, so the data
// is on disk before the book reads it. A failed QVERIFY returns only from this helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The page captions in tab order.
const QStringList captions{
    u"Консервиране"_s,
    u"Мерки"_s,
    u"Таблица за енергийното съдържание на хранителните продукти"_s,
    u"Кулинарни техники и термини"_s,
    u"Малки кулинарни тайни"_s,
    u"За да е по-вкусно"_s,
    u"Кога е най-правилно да се солят"_s,
    u"Съхраняване на дивечовото месо"_s,
    u"С каква мазнина да готвим"_s,
    u"Запазване на рибата"_s,
};

} // namespace

class TestAdviceBook : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestAdviceBook() : ProgramTest(yastovnik::profile) {}

private:
    // Every text file and database the book reads lies under "Favour Advice" in the profile
    // folder.
    QString advice(const QString &name) const { return folder().path(u"Favour Advice/"_s + name); }
    static QTextEdit *view(reference::AdviceBook &book, const QString &name)
    {
        return book.findChild<QTextEdit *>(name);
    }
    // Clicks the centre of the tab's rectangle, so the change goes through the page control's own
    // mouse handling just as a user's click would.
    static void choose(reference::AdviceBook &book, int page)
    {
        reference::PageControl *pages = book.pageControl();
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
        QCOMPARE(pages->currentIndex(), page);
    }

private slots:

    void pagesAndFirstShowing()
    {
        fixture::ScriptedMessages messages; // no text file exists: none may be read yet
        reference::AdviceBook book;
        book.show();
        QCOMPARE(book.size(), QSize(694, 539));
        reference::PageControl *pages = book.pageControl();
        QStringList shownCaptions;
        for (int i = 0; i < pages->count(); ++i)
            shownCaptions << pages->caption(i);
        QCOMPARE(shownCaptions, captions);
        QVERIFY(pages->rowCount() > 1); // the captions do not fit on one row
        // The book opens on page 2, the energy table, without reading any text file; that is why
        // no message may appear.
        QCOMPARE(pages->currentIndex(), 2);
        QVERIFY(pages->page(2)->isVisible());
        QVERIFY(messages.shown.isEmpty());

        // Eight text pages, each with a RichEdit whose number does not follow its sheet's number.
        // Each editor must sit directly on its named sheet, be read-only and use the menu bar
        // colour as its background.
        const QList<std::pair<QString, QString>> views{
            {u"TabSheet4"_s, u"RichEdit7"_s}, {u"TabSheet3"_s, u"RichEdit6"_s},
            {u"TabSheet5"_s, u"RichEdit5"_s}, {u"TabSheet6"_s, u"RichEdit4"_s},
            {u"TabSheet7"_s, u"RichEdit3"_s}, {u"TabSheet9"_s, u"RichEdit1"_s},
            {u"TabSheet8"_s, u"RichEdit2"_s}, {u"TabSheet10"_s, u"RichEdit8"_s}};
        for (const auto &[sheet, name] : views) {
            QTextEdit *text = view(book, name);
            QVERIFY2(text && text->parentWidget()->objectName() == sheet, qPrintable(name));
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->palette().color(QPalette::Base), shell::toColour(shell::colours::menuBar));
        }

        // The row of the current tab sits next to the page, whichever row it was in.
        const auto nextToThePage = [pages](int tab) {
            // True when no tab's bottom lies lower than the given tab's, that is when the tab is
            // in the row touching the page.
            for (int i = 0; i < pages->count(); ++i) {
                if (pages->tabRect(i).bottom() > pages->tabRect(tab).bottom())
                    return false;
            }
            return true;
        };
        QVERIFY(nextToThePage(2));
        // Tab 7 starts in another row. Choosing it moves its row next to the page.
        QVERIFY(!nextToThePage(7));
        choose(book, 7);
        QVERIFY(nextToThePage(7));

        // The current page stays when the window is closed and opened again.
        choose(book, 1);
        // Closing and showing again keeps page 1 current and does not reset to page 2.
        book.close();
        book.show();
        QCOMPARE(pages->currentIndex(), 1);
    }

    // Page 4 shows mkt.txt in RichEdit5. The file is written in cp1251, and its content changes
    // between visits to prove that the page rereads it.
    void textPageReadsItsFileOnEveryVisit()
    {
        fixture::ScriptedMessages messages;
        writeFile(advice(u"mkt.txt"_s), text::cp1251::encode(u"Първи съвет"_s));
        reference::AdviceBook book;
        book.show();
        choose(book, 4);
        QTextEdit *text = view(book, u"RichEdit5"_s);
        QCOMPARE(text->toPlainText(), u"Първи съвет"_s);

        writeFile(advice(u"mkt.txt"_s), text::cp1251::encode(u"Втори съвет"_s));
        QCOMPARE(text->toPlainText(), u"Първи съвет"_s); // not until the page is visited again
        choose(book, 2);
        choose(book, 4);
        QCOMPARE(text->toPlainText(), u"Втори съвет"_s);

        // Showing the window with the page current is a visit too.
        writeFile(advice(u"mkt.txt"_s), text::cp1251::encode(u"Трети съвет"_s));
        book.close();
        book.show();
        QCOMPARE(text->toPlainText(), u"Трети съвет"_s);
        QVERIFY(messages.shown.isEmpty());
    }

    // Page 0 reads konservirane.txt, which does not exist, so one error message appears and the
    // page stays empty.
    void missingFileKeepsThePage()
    {
        fixture::ScriptedMessages messages;
        reference::AdviceBook book;
        book.show();
        choose(book, 0);
        // The file system's own reason follows the full path.
        const QString expected = u"Cannot open file \"%1\". "_s.arg(advice(u"konservirane.txt"_s));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().kind, shell::MessageKind::Error);
        QVERIFY2(messages.texts().first().startsWith(expected), qPrintable(messages.texts().first()));
        // The message must be longer than the expected prefix, so a reason really follows the
        // path.
        QVERIFY(messages.texts().first().size() > expected.size());
        QCOMPARE(view(book, u"RichEdit7"_s)->toPlainText(), QString());

        writeFile(advice(u"konservirane.txt"_s), text::cp1251::encode(u"Буркани"_s));
        choose(book, 1);
        choose(book, 0);
        QCOMPARE(view(book, u"RichEdit7"_s)->toPlainText(), u"Буркани"_s);
        // Once the file is removed, the next visit adds a second message but leaves the text read
        // on the previous visit in place.
        QVERIFY(QFile::remove(advice(u"konservirane.txt"_s)));
        choose(book, 1);
        choose(book, 0);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(view(book, u"RichEdit7"_s)->toPlainText(), u"Буркани"_s);
    }

    // A page whose file is a FIFO, a device or a folder says what it is, instead of waiting for
    // ever for a writer.
    void notAFileIsRefusedWithItsPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << u"fifo"_s << u"Not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << u"Is a directory"_s;
        QTest::newRow("device") << u"device"_s << u"Not a regular file"_s;
    }
    // Puts a FIFO with mode 0600, a folder, or a symbolic link to /dev/zero at the path of
    // mkt.txt. The single message then ends with the row's reason after the quoted path, and the
    // page stays empty.
    void notAFileIsRefusedWithItsPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = advice(u"mkt.txt"_s);
        if (kind == u"fifo"_s)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(u"/dev/zero"_s, path));
        fixture::ScriptedMessages messages;
        reference::AdviceBook book;
        book.show();
        choose(book, 4);
        QCOMPARE(messages.texts(), QStringList{u"Cannot open file \"%1\". %2"_s.arg(path, reason)});
        QCOMPARE(view(book, u"RichEdit5"_s)->toPlainText(), QString());
    }

    // The same RTF bytes serve two rows: on rich page 9 they are parsed, so the first run is bold
    // and the text ends with a newline, while on page 7 they appear unchanged as Latin-1.
    void richAndPlainText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        const QByteArray rtf =
            R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;}}\f0\fs20{\b \'d1\'ee\'eb}\par \'c7\'e0 \'f0\'e8\'e1\'e0\par})";
        QTest::newRow("rich text on a rich page")
            << 9 << u"znr.txt"_s << u"RichEdit8"_s << rtf << u"Сол\nЗа риба\n"_s << true;
        // Plain cp1251 text with CRLF line ends shows with single '\n' line ends and no bold.
        // UTF-8 bytes on page 5 give the same text, so the encoding is told apart from cp1251.
        QTest::newRow("plain text on a rich page")
            << 3 << u"ktt.txt"_s << u"RichEdit6"_s << text::cp1251::encode(u"Сол\r\nЗа риба"_s)
            << u"Сол\nЗа риба"_s << false;
        QTest::newRow("UTF-8 on a rich page") << 5 << u"zdp.txt"_s << u"RichEdit4"_s
                                              << u"Сол\nЗа риба"_s.toUtf8() << u"Сол\nЗа риба"_s << false;
        QTest::newRow("rich text on the plain page")
            << 7 << u"sndm.txt"_s << u"RichEdit1"_s << rtf << QString::fromLatin1(rtf) << false;
    }
    void richAndPlainText()
    {
        QFETCH(int, page);
        QFETCH(QString, file);
        QFETCH(QString, view);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        writeFile(advice(file), content);
        reference::AdviceBook book;
        book.show();
        choose(book, page);
        QTextEdit *shown = TestAdviceBook::view(book, view);
        QCOMPARE(shown->toPlainText(), text);
        // Boldness is read from the first fragment of the first block, the place where the RTF's
        // bold group lands.
        QCOMPARE(shown->document()->firstBlock().begin().fragment().charFormat().font().bold(), bold);
    }

    void hugeFileIsCut()
    {
        // Far more than a page reads, with no line end at all: the program must not hang on it.
        QByteArray junk(text::textFileLimit + 100000, '\0');
        // Each byte is 0x20 plus a value below 0xE0, so it lies between 0x20 and 0xFF. No byte is
        // a line feed or a carriage return, and the file has no line end at all.
        for (qsizetype i = 0; i < junk.size(); ++i)
            junk[i] = char(0x20 + (i * 7919) % 0xE0);
        writeFile(advice(u"kns.txt"_s), junk);
        reference::AdviceBook book;
        book.show();
        choose(book, 6);
        QTextEdit *text = view(book, u"RichEdit3"_s);
        // The last block is the notice that only the start of the file is shown. The whole
        // document must stay within 200 characters above the limit.
        QCOMPARE(text->document()->lastBlock().text(),
                 u"[…] Файлът е по-дълъг от 256 КБ: показано е само началото му."_s);
        QVERIFY(text->document()->characterCount() < text::textFileLimit + 200);
    }

    // One row per grid: its object name, the column titles, the column widths before the one pixel
    // the view adds, and the indexes of the centred columns.
    void grids_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("centred");
        QTest::newRow("measures") << u"DBGrid1"_s
                                  << QStringList{u"Вид на продуктите"_s, u"1 чаена чашка/гр"_s,
                                                 u"1 кафена чашка/гр"_s, u"1 супена лъжица/гр"_s,
                                                 u"1 чаена лъжица/гр"_s}
                                  << QList<int>{209, 103, 110, 120, 113} << QList<int>{1, 2, 3, 4};
        QTest::newRow("weights") << u"DBGrid2"_s << QStringList{u"Продукти"_s, u"Мерки"_s, u"Грамаж"_s}
                                 << QList<int>{208, 278, 172} << QList<int>{2};
        QTest::newRow("energy") << u"DBEnergy"_s
                                << QStringList{u"Продукти/100 грама"_s, u"Белтъчини/гр"_s, u"Мазнини/гр"_s,
                                               u"Въглехидрати/гр"_s, u"Килокалории (ккал)"_s}
                                << QList<int>{197, 107, 96, 121, 137} << QList<int>{1, 2, 3, 4};
    }
    void grids()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, centred);
        // A column the grid does not list, and rows stored in no particular order.
        const QString file = grid == u"DBEnergy"_s  ? u"energy.fad"_s
                             : grid == u"DBGrid2"_s ? u"dpm.fad"_s
                                                    : u"merki.fad"_s;
        // The table is named after the file without ".fad", e.g. "dpm" for dpm.fad.
        const QString table = file.chopped(4);
        fixture::RawDb db(advice(file));
        // The extra "Бележка" column must not show: the column count below has to equal the number
        // of titles.
        db.exec(u"ALTER TABLE %1 ADD COLUMN \"Бележка\" TEXT"_s.arg(table));
        QStringList columns;
        for (const QString &t : titles)
            columns << u"\"%1\""_s.arg(t);
        // One "?, " is added per title, and the final "?" takes the note. For the three titles of
        // dpm this gives four placeholders.
        const QString insert = u"INSERT INTO %1 (%2, \"Бележка\") VALUES (%3?)"_s.arg(
            table, columns.join(u", "_s), u"?, "_s.repeated(titles.size()));
        // The rows are inserted as Яйца, Брашно, Мляко and must show in that order, not sorted by
        // name, which would put Брашно first.
        for (const QString &first : {u"Яйца"_s, u"Брашно"_s, u"Мляко"_s}) {
            QList<QVariant> values{first};
            // Column i gets the string i*10, so row 1, column 1 reads "10".
            for (int i = 1; i < titles.size(); ++i)
                values << QString::number(i * 10);
            values << u"скрито"_s;
            db.exec(insert, values);
        }

        reference::AdviceBook book;
        book.show();
        auto *view = book.findChild<QTableView *>(grid);
        QVERIFY(view);
        QAbstractItemModel *model = view->model();
        QCOMPARE(model->columnCount(), titles.size());
        QCOMPARE(model->rowCount(), 3);
        for (int c = 0; c < titles.size(); ++c) {
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), titles.at(c));
            // Each view column is one pixel wider than its listed width.
            QCOMPARE(view->columnWidth(c), widths.at(c) + 1);
            // The centring comes from the model's TextAlignmentRole for each cell of the first
            // row, not from the view.
            const auto alignment = Qt::Alignment(model->index(0, c).data(Qt::TextAlignmentRole).toInt());
            QCOMPARE(bool(alignment & Qt::AlignHCenter), centred.contains(c));
        }
        QCOMPARE(model->index(0, 0).data().toString(), u"Яйца"_s);
        QCOMPARE(model->index(2, 0).data().toString(), u"Мляко"_s);
        QCOMPARE(model->index(1, 1).data().toString(), u"10"_s);

        QVERIFY(!view->verticalHeader()->isVisible());
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(view->showGrid());
        QCOMPARE(view->palette().color(QPalette::Base), shell::toColour(shell::colours::menuBar));
        QHeaderView *header = view->horizontalHeader();
        QCOMPARE(header->font().family(), u"Comic Sans MS"_s);
        QCOMPARE(header->defaultAlignment(), Qt::AlignCenter);
        // The title cells' own colour, beside the centred title.
        const QImage titleCells = header->grab().toImage();
        // Column 3 of the image, at half its height, holds the title cells' own colour.
        QCOMPARE(titleCells.pixelColor(3, titleCells.height() / 2),
                 shell::toColour(shell::colours::buttonShadow));
    }

    // The memo shows the Инфо of the first row, Брашно, and keeps it after another row is
    // selected.
    void measuresMemoShowsTheFirstRow()
    {
        fixture::RawDb db(advice(u"merki.fad"_s));
        db.exec(
            u"INSERT INTO merki (\"Вид на продуктите\", \"Инфо\") VALUES ('Брашно', 'Мерките са приблизителни.')"_s);
        db.exec(u"INSERT INTO merki (\"Вид на продуктите\", \"Инфо\") VALUES ('Захар', 'Друго')"_s);
        reference::AdviceBook book;
        book.show();
        choose(book, 1);
        auto *memo = book.findChild<QPlainTextEdit *>(u"DBMemo1"_s);
        QCOMPARE(memo->geometry(), QRect(0, 0, 681, 97));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->toPlainText(), u"Мерките са приблизителни."_s);
        auto *grid = book.findChild<QTableView *>(u"DBGrid1"_s);
        grid->selectRow(1);
        QCOMPARE(memo->toPlainText(), u"Мерките са приблизителни."_s);
        QCOMPARE(grid->geometry(), QRect(0, 112, 681, 183));
        QCOMPARE(book.findChild<QTableView *>(u"DBGrid2"_s)->geometry(), QRect(0, 312, 681, 143));
        // The second grid runs from 312 to 455, so the page must be at least that tall.
        QVERIFY(book.pageControl()->page(1)->height() >= 455); // the lowest grid fits on its page
    }

    void missingDatabaseStopsCreation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("measures") << u"Favour Advice/merki.fad"_s;
        QTest::newRow("energy") << u"Favour Advice/energy.fad"_s;
        QTest::newRow("weights") << u"Favour Advice/dpm.fad"_s;
    }
    // Removing any one of the three databases makes constructing the book throw store::StoreError,
    // and the message must contain the file's full path in the profile folder.
    void missingDatabaseStopsCreation()
    {
        QFETCH(QString, file);
        QVERIFY(QFile::remove(file));
        try {
            reference::AdviceBook book;
            // Reached only if the constructor returned normally.
            QFAIL("created");
        } catch (const store::StoreError &e) {
            QVERIFY2(e.message().contains(folder().path(file)), qPrintable(e.message()));
        }
    }
};

// Builds the test executable's main(), which creates the application and runs every private slot,
// with each _data slot feeding the slot of the same name.
QTEST_MAIN(TestAdviceBook)
#include "tst_advicebook.moc"
