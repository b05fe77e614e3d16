// Times a category choice in a cuisine window, from the click to the filled list, on the
// full-size base, beside the best direct read of the same names with SQLite (the category's
// names only, through the index on Kuhnia when the file has one) sorted in Bulgarian order, in
// the same process: warm, and with a cold file cache where this process may drop it. Prints each
// pair with its ratio, then the time of a pick that shows a recipe with its picture decoded.
#include "timing.h"

#include "browser/cuisinewindow.h"
#include "shell/artwidgets.h"
#include "shell/recipelist.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/forms.h"
#include "yastovnik/profile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <unicode/coll.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a program without our store would do for the same list: open the file, select the
// category's names, sort them in Bulgarian order, close.
QStringList directNames(const QString &table, const QString &value)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2("Data/kitchen_recepies.rec", &db, SQLITE_OPEN_READONLY, nullptr);
    const QString sql = u"SELECT Name FROM %1 WHERE Kuhnia = ?"_s.arg(table);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &statement, nullptr);
    sqlite3_bind_text16(statement, 1, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT);
    std::vector<icu::UnicodeString> names;
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(static_cast<const UChar *>(sqlite3_column_text16(statement, 0)),
                           sqlite3_column_bytes16(statement, 0) / 2);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("bg"), status));
    std::stable_sort(names.begin(), names.end(),
                     [&](const icu::UnicodeString &a, const icu::UnicodeString &b) {
                         UErrorCode s = U_ZERO_ERROR;
                         return collator->compare(a, b, s) == UCOL_LESS;
                     });
    QStringList list;
    for (const icu::UnicodeString &name : names)
        list << QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    return list;
}

QStringList listed(QWidget *window)
{
    const auto *list = window->findChild<QListWidget *>(u"NameListBox"_s);
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

void report(const char *how, const QString &what, int count, double browser, double direct)
{
    if (browser < 0 || direct < 0) {
        std::printf("%s: cannot drop the file cache here (needs root)\n", how);
        return;
    }
    std::printf("%-5s %s %4d names   window %7.2f ms   SQLite %7.2f ms   ratio %5.2f\n", how,
                qPrintable(what.leftJustified(34)), count, browser, direct, browser / direct);
}

// Picks recipes with pictures one after another, each shown with its picture decoded and painted.
double pickWithPicture(browser::CuisineWindow *window)
{
    auto *list = window->findChild<shell::RecipeList *>(u"NameListBox"_s);
    auto *picture = window->findChild<QWidget *>(u"LoadImage"_s);
    QList<int> withPicture;
    for (int row = 0; row < list->count() && withPicture.size() < 16; ++row) {
        list->setCurrentRow(row);
        emit list->picked();
        if (picture->isVisible())
            withPicture.append(row);
    }
    int next = 0;
    return medianMs(
        [&] {
            list->setCurrentRow(withPicture.at(next++ % withPicture.size()));
            emit list->picked();
            picture->repaint();
        },
        int(withPicture.size()) - 1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::setUpApplication(yastovnik::profile);
    QTemporaryDir scratch;
    QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (base.isEmpty()) {
        base = scratch.path();
        std::printf("writing a full-size base into %s ...\n", qPrintable(base));
        if (QProcess::execute(QStringLiteral(COOKBOOK_DATA_TOOL), {u"--full"_s, base}) != 0)
            return 1;
    }
    QDir::setCurrent(base);
    shell::setProgramSettingsPath(scratch.filePath(u"yastovnik.ini"_s));

    yastovnik::Forms forms;
    struct Choice
    {
        int form;
        QString control; // hot spot, or a country of the world-cuisine chooser
        QString table;
        QString value;
    };
    const Choice choices[] = {
        {16, u"Image1"_s, u"kitchen"_s, u"Ловно-Рибарска кухня - Ловна"_s},
        {6, u"Image2"_s, u"kitchen"_s, u"Сладкарска Кухня - Сладкиши"_s},
        {7, u"Франция"_s, u"nationals"_s, u"Международна Кухня - Франция"_s},
    };
    for (const Choice &choice : choices) {
        auto *window = qobject_cast<browser::CuisineWindow *>(forms.byNumber(choice.form));
        window->show();
        const auto choose = [&] {
            if (auto *spot = window->findChild<shell::HotSpot *>(choice.control)) {
                QTest::mouseClick(spot, Qt::LeftButton);
            } else {
                auto *box = window->findChild<QComboBox *>(u"NationalsBox"_s);
                box->setCurrentIndex(box->findText(choice.control));
                emit box->activated(box->currentIndex());
            }
        };
        const double browser = medianMs(choose);
        const QStringList names = listed(window);
        QStringList direct;
        const double sqlite = medianMs([&] { direct = directNames(choice.table, choice.value); });
        if (names != direct)
            std::printf("the window and SQLite list different names for %s\n", qPrintable(choice.value));
        report("warm", choice.value, int(names.size()), browser, sqlite);
        const double coldBrowser = medianColdMs(choose);
        const double coldSqlite = medianColdMs([&] { direct = directNames(choice.table, choice.value); });
        report("cold", choice.value, int(names.size()), coldBrowser, coldSqlite);
        if (choice.form == 6)
            std::printf("warm  a pick with its picture decoded: %.2f ms\n", pickWithPicture(window));
        window->close();
    }
    return 0;
}
