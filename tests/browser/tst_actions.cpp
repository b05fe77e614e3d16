/*
 * Drives the popup-menu actions of the cuisine windows over recipes written into the working
 * folder: the calories and portions dialogs, adding a recipe to the favourites file, settings and
 * print preview. Each test builds a fresh yastovnik::Forms, lists a category through listedWindow,
 * picks a row, triggers an action by its object name, then reads the files back through
 * fixture::RawDb and the window's shown fields. Messages go to fixture::ScriptedMessages, whose
 * answers queue supplies the reply to each confirmation and whose shown list is compared, in
 * order, to the expected texts below.
 */
#include "browserfixture.h"
#include "fixture.h"
#include "scripted.h"

#include "browser/amountdialog.h"
#include "browser/cuisinewindow.h"
#include "print/printpreview.h"
#include "shell/artwidgets.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/forms.h"
#include "yastovnik/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace browsertest;
using Kind = shell::MessageKind;
using Shown = fixture::ScriptedMessages::Shown;

// Lets QList<Shown> be a column of the data-driven tests, so a whole message sequence can be
// fetched and compared with shown.shown.
Q_DECLARE_METATYPE(QList<Shown>)

namespace {

// The messages the actions are expected to raise, each as a kind and an exact text; the tests
// compare whole sequences, so each text must match the window's to the character.
const Shown question{Kind::Confirmation, u"Потвърждавате ли промяната?"_s};
const Shown changed{Kind::Information, u"Рецептата е променена успешно!"_s};
const Shown notChanged{Kind::Information, u"Рецептата не е променена!"_s};
const Shown added{Kind::Information, u"Рецептата е добавена успешно !!!"_s};
const Shown exists{Kind::Warning, u"Рецепта с такова име вече съществува!"_s};

} // namespace

// Each test gets the recipes from fillFolder and works through the helpers of browserfixture.h;
// the messages of a test are captured only while its ScriptedMessages is alive.
class TestActions : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestActions() : ProgramTest(yastovnik::profile) {}

private:
    // Two breakfasts of the fast cuisine and one Hungarian recipe of the world cuisine.
    void writeRecipes()
    {
        // Banitsa gets a picture but no calories or portions, so the tests read its Kalorii as
        // NULL and its dialog opens empty.
        fixture::Recipe banitsa = recipe(u"Баница"_s, u"Бърза Кухня - Закуски"_s);
        banitsa.pictures = fixture::jpegBytes(32, 24);
        fixture::Recipe popara = recipe(u"Попара"_s, u"Бърза Кухня - Закуски"_s);
        popara.kalorii = u"100"_s;
        popara.porcii = u"2"_s;
        // Written out of order: under the breakfasts spot the list shows Баница at row 0 and
        // Попара at row 1, while Кекс belongs to the desserts.
        insertRecipes(recipesFile(), u"kitchen"_s,
                      {popara, banitsa, recipe(u"Кекс"_s, u"Бърза Кухня - Десерти"_s)});
        fixture::Recipe goulash = recipe(u"Гулаш"_s, u"Международна Кухня - Унгария"_s);
        goulash.kalorii = u"500"_s;
        // The world cuisine's recipe goes into the other table, which only window 7 reads.
        insertRecipes(recipesFile(), u"nationals"_s, {goulash});
    }

    // The window of that number with its first category listed.
    browser::CuisineWindow *listedWindow(yastovnik::Forms &forms, int form)
    {
        // The window is shown before listing so that the visibility checks on it and its dialogs
        // hold; window 7 lists through its country chooser, every other window through the Image1
        // hot spot.
        browser::CuisineWindow *w = window(forms, form);
        w->show();
        if (form == 7)
            chooseCountry(w, u"Унгария"_s);
        else
            clickSpot(w, u"Image1"_s);
        return w;
    }

    // Reads one column of the named recipe through its own connection to the file, so the value is
    // what was written, not what the window holds; where the column is NULL the tests expect
    // QVariant().
    QVariant stored(const QString &table, const QString &column, const QString &name)
    {
        return fixture::RawDb(folder().path(recipesFile()))
            .value(u"SELECT %1 FROM %2 WHERE Name = ?"_s.arg(column, table), {name});
    }

    // Looks the action up by object name (N1 to N9) under the window's PopupMenu; the callers
    // dereference the result without a check.
    static QAction *action(browser::CuisineWindow *w, const QString &name)
    {
        return w->findChild<QMenu *>(u"PopupMenu"_s)->findChild<QAction *>(name);
    }

    // QVERIFY2 here returns from this helper only: the failure is recorded, but the calling test
    // goes on with its next step.
    static void click(QWidget *window, const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }

    // Every test of this class starts from these recipes.
    void fillFolder() override { writeRecipes(); }

private slots:

    // Each row names the window, the menu item (N1 for calories, N3 for portions), the recipe to
    // pick, the text the dialog's edit must open with, the text typed, the button clicked, the
    // reply to the confirmation, the value then stored and the messages shown.
    void amountDialogs_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("prefilled");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<Shown>>("messages");
        // Sixty characters are typed and only the first fifty are expected in the file.
        const QString sixty(60, u'к');
        QTest::newRow("calories: NULL shows empty, empty is stored")
            << 5 << u"N1"_s << u"Баница"_s << QString() << QString() << u"Ok"_s << true << QVariant(u""_s)
            << QList<Shown>{question, changed};
        QTest::newRow("portions: typed text with blanks")
            << 5 << u"N3"_s << u"Попара"_s << u"2"_s << u" 6 порции "_s << u"Ok"_s << true
            << QVariant(u" 6 порции "_s) << QList<Shown>{question, changed};
        QTest::newRow("sixty characters keep fifty")
            << 5 << u"N1"_s << u"Попара"_s << u"100"_s << sixty << u"Ok"_s << true << QVariant(sixty.left(50))
            << QList<Shown>{question, changed};
        // A No to the confirmation keeps the stored 100 and shows only the question; the test also
        // checks that the edit still holds what was typed.
        QTest::newRow("answer No") << 5 << u"N1"_s << u"Попара"_s << u"100"_s << u"999"_s << u"Ok"_s << false
                                   << QVariant(u"100"_s) << QList<Shown>{question};
        // Otkaz skips the confirmation entirely: the queued reply is never used and only the
        // not-changed message appears.
        QTest::newRow("cancel") << 5 << u"N3"_s << u"Попара"_s << u"2"_s << u"9"_s << u"Otkaz"_s << true
                                << QVariant(u"2"_s) << QList<Shown>{notChanged};
        QTest::newRow("world cuisine") << 7 << u"N1"_s << u"Гулаш"_s << u"500"_s << u"450 ккал"_s << u"Ok"_s
                                       << true << QVariant(u"450 ккал"_s) << QList<Shown>{question, changed};
    }
    void amountDialogs()
    {
        QFETCH(int, form);
        QFETCH(QString, item);
        QFETCH(QString, recipe);
        QFETCH(QString, prefilled);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QFETCH(QVariant, stored);
        QFETCH(QList<Shown>, messages);
        // Example: form 7 with N1 reads nationals.Kalorii; form 5 with N3 reads kitchen.Porcii.
        const QString table = form == 7 ? u"nationals"_s : u"kitchen"_s;
        const QString column = item == u"N1"_s ? u"Kalorii"_s : u"Porcii"_s;
        fixture::ScriptedMessages shown;
        shown.answers.enqueue(yes);
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, form);
        // The row is found by name in the list, so the test does not depend on the sorted
        // position.
        pick(w, int(listed(w).indexOf(recipe)));
        action(w, item)->trigger();
        // N1 opens form 14 and N3 opens form 15.
        auto *dialog = qobject_cast<browser::AmountDialog *>(forms.byNumber(item == u"N1"_s ? 14 : 15));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(dialog->size(), QSize(285, 121));
        auto *edit = dialog->findChild<QLineEdit *>(u"Edit1"_s);
        QCOMPARE(edit->text(), prefilled);
        edit->setText(typed);
        click(dialog, button);
        QCOMPARE(shown.shown, messages);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(this->stored(table, column, recipe), stored);
        // The window's field must show the stored value afterwards; for the NULL row the expected
        // empty text compares equal to the empty field.
        QCOMPARE(shownText(w, column == u"Kalorii"_s ? u"KaloriiDB"_s : u"PorciiDB"_s), stored.toString());
        if (!yes)
            QCOMPARE(edit->text(), typed);
    }

    // The dialog is opened for Баница, but Попара is picked before Ok: the value goes to the
    // recipe shown at confirmation, and Баница keeps its NULL.
    void dialogChangesTheRecipeShownWhenConfirmed()
    {
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        pick(w, 0);
        action(w, u"N1"_s)->trigger();
        pick(w, 1);
        forms.byNumber(14)->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"42"_s);
        click(forms.byNumber(14), u"Ok"_s);
        QCOMPARE(stored(u"kitchen"_s, u"Kalorii"_s, u"Попара"_s), QVariant(u"42"_s));
        QCOMPARE(stored(u"kitchen"_s, u"Kalorii"_s, u"Баница"_s), QVariant());
    }

    // Once the window lists another category, the recipe the dialog was opened for is no longer
    // shown; confirming then writes nothing, rather than into the new list's last recipe.
    void dialogWritesNothingOnceTheRecipeIsNoLongerShown()
    {
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        pick(w, 1);
        action(w, u"N3"_s)->trigger();
        clickSpot(w, u"Image3"_s); // the desserts: "Кекс" is now the table's current row
        forms.byNumber(15)->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"12"_s);
        click(forms.byNumber(15), u"Ok"_s);
        QCOMPARE(shown.shown, (QList<Shown>{question, notChanged}));
        QVERIFY(!forms.byNumber(15)->isVisible());
        QCOMPARE(stored(u"kitchen"_s, u"Porcii"_s, u"Кекс"_s), QVariant());
        QCOMPARE(stored(u"kitchen"_s, u"Porcii"_s, u"Попара"_s), QVariant(u"2"_s));
    }

    // Before a recipe is picked the window shows none: the actions on a recipe are greyed and do
    // nothing, while the preview shows the empty fields.
    void recipeActionsNeedAShownRecipe()
    {
        // No row is picked, so the window has no recipe shown yet.
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        auto *menu = w->findChild<QMenu *>(u"PopupMenu"_s);
        // The enabled states are set when the menu is about to show, so the signal is emitted
        // before they are read.
        emit menu->aboutToShow();
        for (const QString &name : {u"N1"_s, u"N3"_s, u"N5"_s})
            QVERIFY2(!action(w, name)->isEnabled(), qPrintable(name));
        // Settings and preview need no recipe and stay enabled.
        QVERIFY(action(w, u"N7"_s)->isEnabled() && action(w, u"N9"_s)->isEnabled());
        // Calling the click handlers directly gets past the greyed actions; they must still open
        // no dialog, write no favourite and raise no message.
        w->N1Click();
        w->N3Click();
        w->N5Click();
        QVERIFY(!forms.byNumber(14)->isVisible() && !forms.byNumber(15)->isVisible());
        QCOMPARE(fixture::RawDb(folder().path(favouritesFile())).value(u"SELECT count(*) FROM favorites"_s),
                 0);
        QVERIFY(shown.shown.isEmpty());

        action(w, u"N9"_s)->trigger();
        auto *preview = forms.byNumber(23)->findChild<QTextEdit *>(u"PrintPreview"_s);
        QVERIFY(forms.byNumber(23)->isVisible());
        // The preview keeps its headings with every field left empty.
        QCOMPARE(preview->toPlainText(),
                 u"Наименование на рецептата:\n\n\nКалории:\n\n\nПорции:\n\n\nПродукти:\n\n\n"
                 u"Начин на приготвяне:\n"_s);
        forms.byNumber(23)->close();

        // Once a row is picked, the three recipe actions are enabled on the next showing of the
        // menu.
        pick(w, 0);
        emit menu->aboutToShow();
        for (const QString &name : {u"N1"_s, u"N3"_s, u"N5"_s})
            QVERIFY2(action(w, name)->isEnabled(), qPrintable(name));
    }

    // The settings dialog is form 2, opened here from the seasonal window, and must not block the
    // window behind it.
    void settingsOpenWithoutWaiting()
    {
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 8);
        action(w, u"N7"_s)->trigger();
        QVERIFY(forms.byNumber(2)->isVisible());
        QCOMPARE(forms.byNumber(2)->windowModality(), Qt::NonModal);
    }

    // The favourites compare names exactly: another letter case or a trailing blank does not count
    // as the same recipe.
    void addToFavourites_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("favourites");
        QTest::addColumn<bool>("adds");
        QTest::newRow("empty favourites") << 5 << u"Баница"_s << QStringList() << true;
        QTest::newRow("same name") << 5 << u"Баница"_s << QStringList{u"Попара"_s, u"Баница"_s} << false;
        QTest::newRow("other letter case")
            << 5 << u"Баница"_s << QStringList{u"баница"_s, u"БАНИЦА"_s} << true;
        QTest::newRow("trailing blank") << 5 << u"Баница"_s << QStringList{u"Баница "_s} << true;
        QTest::newRow("world cuisine") << 7 << u"Гулаш"_s << QStringList{u"Баница"_s} << true;
    }
    void addToFavourites()
    {
        QFETCH(int, form);
        QFETCH(QString, recipe);
        QFETCH(QStringList, favourites);
        QFETCH(bool, adds);
        // The existing favourites are written before the window opens.
        QList<fixture::Recipe> existing;
        for (const QString &name : favourites)
            existing << browsertest::recipe(name, u"Любими"_s);
        insertRecipes(favouritesFile(), u"favorites"_s, existing);
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, form);
        pick(w, int(listed(w).indexOf(recipe)));
        action(w, u"N5"_s)->trigger();
        // Exactly one message per trigger: added, or the duplicate warning.
        QCOMPARE(shown.shown, QList<Shown>{adds ? added : exists});
        fixture::RawDb favouritesDb(folder().path(favouritesFile()));
        // One row of that name either way: the add wrote it, or a refused duplicate wrote no
        // second one.
        QCOMPARE(favouritesDb.value(u"SELECT count(*) FROM favorites WHERE Name = ?"_s, {recipe}), 1);
        // The browser's recipe stays shown.
        QCOMPARE(shownText(w, u"NameDB"_s), recipe);
        QVERIFY(w->shownRecipe());
        if (!adds)
            return;

        const QString table = form == 7 ? u"nationals"_s : u"kitchen"_s;
        const QString columns = u"Name, Products, Burn, Kalorii, Porcii, Kuhnia, Pictures"_s;
        // The recipe's row as the recipes file holds it, in the columns the favourites copy must
        // match.
        QList<QVariant> source =
            fixture::RawDb(folder().path(recipesFile()))
                .rows(u"SELECT %1 FROM %2 WHERE Name = ?"_s.arg(columns, table), {recipe})
                .first();
        // Columns 3 and 4 are Kalorii and Porcii in the list above; the favourites copy holds
        // empty texts where the source is NULL, so the source is adjusted before comparing.
        for (int column : {3, 4}) { // NULL calories and portions arrive as empty texts
            if (source[column].isNull())
                source[column] = u""_s;
        }
        const QList<QVariant> copy =
            favouritesDb.rows(u"SELECT %1 FROM favorites WHERE Name = ?"_s.arg(columns), {recipe}).first();
        QCOMPARE(copy, source);

        // The same recipe again is refused.
        action(w, u"N5"_s)->trigger();
        QCOMPARE(shown.shown.last(), exists);
        QCOMPARE(favouritesDb.value(u"SELECT count(*) FROM favorites WHERE Name = ?"_s, {recipe}), 1);
    }

    // The favourites program changes the file while this program runs: the duplicate test sees
    // the file as it is now.
    void duplicateTestSeesTheFavouritesAsTheyAreNow()
    {
        // Only Баница is a favourite when the window opens.
        insertRecipes(favouritesFile(), u"favorites"_s, {recipe(u"Баница"_s, u"Любими"_s)});
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        fixture::RawDb favouritesDb(folder().path(favouritesFile()));
        // After the window is open the favourites are replaced by Попара alone, so Баница must now
        // be added and Попара refused; the result is two rows.
        favouritesDb.exec(u"DELETE FROM favorites"_s);
        insertRecipes(favouritesFile(), u"favorites"_s, {recipe(u"Попара"_s, u"Любими"_s)});
        pick(w, 0);
        action(w, u"N5"_s)->trigger();
        pick(w, 1);
        action(w, u"N5"_s)->trigger();
        QCOMPARE(shown.shown, (QList<Shown>{added, exists}));
        QCOMPARE(favouritesDb.value(u"SELECT count(*) FROM favorites"_s), 2);
    }

    // On the desktop the confirmation box is the active window while it is shown, and it is gone
    // before the window below the settings dialog is active again: that return still counts.
    void settingsConfirmedFromTheWindowShowThere()
    {
        // Stands in for the message boxes: each one is created over the active window, receives a
        // WindowActivate as if it became active, and is destroyed on return; show answers yes to
        // every message.
        struct BoxesThatComeAndGo final : shell::MessageService
        {
            bool show(shell::MessageKind, const QString &) override
            {
                QMessageBox box(QApplication::activeWindow());
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(&box, &activate);
                return true;
            }
        } boxes;
        shell::messages::setService(&boxes);
        // The guard puts the default service back on every exit, a failed comparison included.
        const auto restore = qScopeGuard([] { shell::messages::setService(nullptr); });
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 8);
        action(w, u"N7"_s)->trigger();
        QWidget *settings = forms.byNumber(2);
        // Default then Ok confirms the settings through the box above.
        click(settings, u"Default"_s);
        click(settings, u"Ok"_s);
        QVERIFY(!settings->isVisible());
        // The window is activated after the box is gone; the list font is checked only after that
        // activation.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &activate);
        QCOMPARE(w->findChild<QWidget *>(u"NameListBox"_s)->font().family(), u"MS Sans Serif"_s);
    }

    // The name is compared as the favourites store it, cut to fifty characters.
    void aNameLongerThanTheStoreKeepsIsAddedOnce()
    {
        // The name is padded with '!' to sixty characters; the favourites keep fifty, so the
        // second add must find the cut name and refuse it.
        const QString sixty =
            QString(u"Баница с козе сирене, спанак и яйца по родопски"_s).leftJustified(60, u'!');
        insertRecipes(recipesFile(), u"kitchen"_s, {recipe(sixty, u"Бърза Кухня - Закуски"_s)});
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        pick(w, int(listed(w).indexOf(sixty)));
        action(w, u"N5"_s)->trigger();
        action(w, u"N5"_s)->trigger();
        QCOMPARE(shown.shown, (QList<Shown>{added, exists}));
        // One row, holding the first fifty characters.
        QCOMPARE(fixture::RawDb(path(favouritesFile())).rows(u"SELECT Name FROM favorites"_s),
                 QList<QList<QVariant>>{{sixty.left(50)}});
    }

    // While another program holds the favourites file, the action waits for it with the windows
    // painted and the wait cursor shown; what the user clicks meanwhile is dropped.
    void aWaitForAnotherProgramKeepsTheWindowsPainted()
    {
        fixture::ScriptedMessages shown;
        yastovnik::Forms forms;
        browser::CuisineWindow *w = listedWindow(forms, 5);
        pick(w, 0);
        fixture::RawDb other(path(favouritesFile()));
        // Another connection takes an exclusive lock on the favourites file until the COMMIT at
        // 400 ms.
        other.exec(u"BEGIN EXCLUSIVE"_s);
        // Counts paint events of any widget whose top-level window is the browser window;
        // returning false lets every event through.
        struct PaintCounter final : QObject
        {
            QWidget *window = nullptr;
            int paints = 0;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint && watched->isWidgetType() &&
                          static_cast<QWidget *>(watched)->window() == window;
                return false;
            }
        } counter;
        counter.window = w;
        qApp->installEventFilter(&counter);
        std::optional<Qt::CursorShape> cursor;
        int paintsWhileWaiting = 0;
        // Runs inside the action's wait: it records the override cursor, resets the count, asks
        // Label1 to repaint and clicks the close button. These timers fire only if the action
        // processes events while it waits.
        QTimer::singleShot(200, w, [&] {
            cursor =
                QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            counter.paints = 0;
            w->findChild<QWidget *>(u"Label1"_s)->update();
            // The close button, clicked in the middle of the action, does nothing.
            QTest::mouseClick(w->findChild<QAbstractButton *>(u"BitBtn1"_s), Qt::LeftButton);
        });
        // Takes the paint count of the last 200 ms, then releases the lock so the action can
        // finish.
        QTimer::singleShot(400, w, [&] {
            paintsWhileWaiting = counter.paints;
            other.exec(u"COMMIT"_s);
        });
        // Returns only after the action has written the favourite.
        action(w, u"N5"_s)->trigger();
        // If the first timer had never fired, cursor would stay empty and this comparison fails.
        QCOMPARE(cursor, std::optional(Qt::WaitCursor));
        QVERIFY(paintsWhileWaiting > 0);
        QVERIFY(w->isVisible());
        QCOMPARE(shown.shown, QList<Shown>{added});
        // The wait cursor is removed once the action is over.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::mouseClick(w->findChild<QAbstractButton *>(u"BitBtn1"_s), Qt::LeftButton);
        QVERIFY(!w->isVisible()); // the user's clicks count again
    }
};

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
