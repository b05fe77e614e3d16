// A search by name over the full-size base, as the results window does it, beside the same query
// run directly on SQLite.
//
//   bench_search <working folder written by "cookbook-data --full">

#include "timing.h"

#include "shell/artwidgets.h"
#include "shell/messages.h"
#include "shell/runprogram.h"
#include "store/collation.h"
#include "yastovnik/dlgfind1.h"
#include "yastovnik/dlgsearch.h"
#include "yastovnik/profile.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every figure in the table is the median of this many calls, taken separately for each of the
// five texts.
constexpr int runs = 25;

// Messages ("nothing found") are counted, not shown.
class SilentMessages final : public shell::MessageService
{
public:
    // Answers true for every message without showing anything, so a search that finds nothing does
    // not wait on a dialog during the timed runs.
    bool show(shell::MessageKind, const QString &) override { return true; }
};

// The names of kitchen that contain the text, read directly from SQLite.
class DirectQuery
{
public:
    // With unicodeLike, store::installLike is applied to the connection before the statement is
    // prepared. Without it, the statement uses SQLite's own LIKE, which fills the "built-in"
    // column.
    explicit DirectQuery(bool unicodeLike)
    {
        sqlite3_open_v2("Data/kitchen_recepies.rec", &m_db, SQLITE_OPEN_READONLY, nullptr);
        if (unicodeLike)
            store::installLike(m_db);
        // The statement is prepared once here and reused by every run, so the timed runs measure
        // only binding, stepping and conversion.
        sqlite3_prepare_v2(m_db, "SELECT Name AS Result FROM kitchen WHERE Name LIKE ? ORDER BY ID", -1,
                           &m_statement, nullptr);
    }
    ~DirectQuery()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    // Wraps the text in % signs to match names that contain it: "пиле" becomes "%пиле%", and "%"
    // becomes "%%%", which matches every name. The names are converted to QString so the timing
    // includes the same conversion the window needs. The method returns only their count.
    int run(const QString &text)
    {
        const QString pattern = u"%"_s + text + u"%"_s;
        // A statement already stepped to its end must be reset before it can be bound again, or
        // the bind fails.
        sqlite3_reset(m_statement);
        // The byte length is twice the QString size, because utf16() gives two-byte code units.
        sqlite3_bind_text16(m_statement, 1, pattern.utf16(), int(pattern.size() * 2), SQLITE_TRANSIENT);
        QStringList names;
        while (sqlite3_step(m_statement) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, 0)));
        return int(names.size());
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The relative path Data/kitchen_recepies.rec in DirectQuery resolves against this folder, so
    // the change of folder must succeed before anything opens the base.
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: bench_search <working folder of the full-size base>\n");
        return 2;
    }
    shell::setUpApplication(yastovnik::profile);
    SilentMessages messages;
    shell::messages::setService(&messages);

    yastovnik::TForm17 dialog;
    yastovnik::TForm18 results(dialog);
    dialog.setResultsWindows(&results, &results);
    auto *edit = results.findChild<QLineEdit *>(u"SearchEdit"_s);
    auto *find = results.findChild<shell::PictureButton *>(u"find"_s);
    auto *list = results.findChild<QListWidget *>(u"NameListBox"_s);
    DirectQuery direct(true);
    DirectQuery builtin(false);

    std::printf("kitchen: %d rows; median of %d runs, ms of processor time\n\n", results.startUpRowCount(),
                runs);
    std::printf("%-8s %6s %10s %10s %10s %8s %10s\n", "text", "found", "window", "direct", "built-in",
                "ratio", "+select");
    double windowTotal = 0;
    double directTotal = 0;
    // The texts cover a common word, a short word, a single letter, the LIKE wildcard itself, and
    // a text that finds nothing and so raises the silenced message.
    for (const QString &text : {u"пиле"_s, u"супа"_s, u"а"_s, u"%"_s, u"няма такава"_s}) {
        edit->setText(text);
        const double window = medianMs([&] { find->click(); }, runs);
        // The "found" count comes from the direct query, outside any timing, not from the window's
        // list.
        const int found = direct.run(text);
        const double query = medianMs([&] { direct.run(text); }, runs);
        const double engine = medianMs([&] { builtin.run(text); }, runs);
        // The search and then a pick of the first name found, with its picture.
        const double withSelect = medianMs(
            [&] {
                // This figure includes a whole second search before row 0 is selected, so it is
                // not the pick alone.
                find->click();
                list->setCurrentRow(0);
            },
            runs);
        // The totals add only the window and direct columns.
        windowTotal += window;
        directTotal += query;
        std::printf("%-8s %6d %10.2f %10.2f %10.2f %8.2f %10.2f\n", qPrintable(text.left(8)), found, window,
                    query, engine, window / query, withSelect);
    }
    std::printf("\nall texts: window %.2f ms, direct %.2f ms, ratio %.2f\n", windowTotal, directTotal,
                windowTotal / directTotal);
    // The service pointer is cleared before the local messages object is destroyed on return.
    shell::messages::setService(nullptr);
    return 0;
}
