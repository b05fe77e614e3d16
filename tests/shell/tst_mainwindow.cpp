/*
 * Tests the cookbook's main window through a Forms set, which builds the program's windows and is
 * constructed fresh in each test. The fixture base is created with the cookbook profile and
 * supplies the work folder whose database files Forms opens while it is being built.
 * fixture::RecordedPrograms collects the names of outside programs the window starts, so launches
 * can be checked in order without running anything. The checks cover layout, failure to start when
 * a file is missing, hot-spot and button actions, the tray menu and the minimise and restore round
 * trip.
 */
#include "fixture.h"
#include "scripted.h"

#include "shell/artwidgets.h"
#include "shell/dlgnastroiki.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "store/errors.h"
#include "text/inifile.h"
#include "yastovnik/forms.h"
#include "yastovnik/kitchen.h"
#include "yastovnik/profile.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestMainWindow : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestMainWindow() : ProgramTest(yastovnik::profile) {}

private:
private slots:

    void mainWindowLayout()
    {
        yastovnik::Forms forms;
        yastovnik::TForm1 *main = forms.Form1;
        QCOMPARE(main->size(), QSize(633, 543));
        QVERIFY(main->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(main->findChild<QWidget *>(u"Title"_s)->geometry(), QRect(0, 0, 633, 21));
        const auto spots = main->findChildren<shell::HotSpot *>();
        // There must be one HotSpot for each entry of the static menu() table, so an extra or
        // forgotten spot fails here before the loop looks each one up by name.
        QCOMPARE(spots.size(), yastovnik::TForm1::menu().size());
        for (const auto &entry : yastovnik::TForm1::menu()) {
            auto *spot = main->findChild<shell::HotSpot *>(QString::fromLatin1(entry.control));
            // The entry's control name is the failure message, so it names the spot that is
            // absent.
            QVERIFY2(spot, entry.control);
            QCOMPARE(spot->geometry(), entry.rect);
            QCOMPARE(spot->cursor().shape(), Qt::PointingHandCursor);
        }
        const QList<std::tuple<QString, QRect, QString>> buttons{
            {u"BitBtn1"_s, {612, 3, 15, 15}, u"Затвори"_s},
            {u"BitBtn2"_s, {594, 3, 15, 15}, u"Минимизирай"_s}};
        for (const auto &[name, rect, hint] : buttons) {
            auto *button = main->findChild<QToolButton *>(name);
            QCOMPARE(button->geometry(), rect);
            QCOMPARE(button->toolTip(), hint);
        }
        // byNumber(2) must return the same Form2 pointer the set already holds, not a new window.
        QCOMPARE(forms.byNumber(2), forms.Form2);
    }

    void missingDatabaseStopsTheStart_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file :
             {u"Data/kitchen_recepies.rec"_s, u"Data/kitchen_favorites.rec"_s,
              u"Data/kitchen_goshtavnik.rec"_s, u"Data/kitchen_enc.rec"_s, u"Favour Advice/merki.fad"_s,
              u"Favour Advice/energy.fad"_s, u"Favour Advice/dpm.fad"_s})
            QTest::newRow(qPrintable(file)) << file;
    }
    void missingDatabaseStopsTheStart()
    {
        QFETCH(QString, file);
        // The removal must succeed, so each listed file exists in the work folder before its row
        // runs, and no row can pass by deleting nothing.
        QVERIFY(QFile::remove(file));
        try {
            yastovnik::Forms forms;
            QFAIL("started");
        } catch (const store::StoreError &e) {
            // The error must name the full path of the removed file as the work folder resolves
            // it, not just its relative name.
            QVERIFY2(e.message().contains(folder().path(file)), qPrintable(e.message()));
        }
    }

    void hotSpotsOpenTheirWindows()
    {
        fixture::RecordedPrograms programs;
        yastovnik::Forms forms;
        forms.Form1->show();
        fixture::clickSpot(forms.Form1, u"Image4"_s);
        // The hot spot named Image4 opens Form2 as an application-modal window of 285 by 356. It
        // is closed again so that the later clicks reach the main window.
        QVERIFY(forms.Form2->isVisible());
        QCOMPARE(forms.Form2->size(), QSize(285, 356));
        QCOMPARE(forms.Form2->windowModality(), Qt::ApplicationModal);
        forms.Form2->close();
        fixture::clickSpot(forms.Form1, u"MoiteRecepti"_s);
        fixture::clickSpot(forms.Form1, u"MoiteRecepti"_s);
        fixture::clickSpot(forms.Form1, u"LubimiRecepti"_s);
        // Clicks are recorded in order and never merged, so two clicks on one spot give two
        // entries.
        QCOMPARE(programs.started, (QStringList{u"goshtavnik"_s, u"goshtavnik"_s, u"obichalnik"_s}));
        // Starting another program leaves the main window shown.
        QVERIFY(forms.Form1->isVisible());
    }

    void onlyTheCloseButtonStartsTheOutsideProgram()
    {
        fixture::RecordedPrograms programs;
        {
            yastovnik::Forms forms;
            forms.Form1->show();
            forms.Form1->findChild<QAction *>(u"N1"_s)->trigger();
            QVERIFY(!forms.Form1->isVisible());
        }
        // This is checked after the inner scope closes, so neither the action named N1 nor
        // destroying that Forms set may start a program.
        QVERIFY(programs.started.isEmpty());
        yastovnik::Forms forms;
        forms.Form1->show();
        forms.Form1->findChild<QToolButton *>(u"BitBtn1"_s)->click();
        // The close button, unlike N1, starts exactly one program and also hides the window.
        QCOMPARE(programs.started, QStringList{u"popravnik"_s});
        QVERIFY(!forms.Form1->isVisible());
    }

    void trayMenu()
    {
        yastovnik::Forms forms;
        QSystemTrayIcon *tray = forms.Form1->trayIcon();
        QCOMPARE(tray->toolTip(), u"Ястовник"_s);
        QMenu *menu = forms.Form1->trayMenu();
        QStringList top;
        // Separators are written as "-" so that their place in the menu is compared along with the
        // captions.
        for (QAction *a : menu->actions())
            top << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(top, (QStringList{u"Опции"_s, u"Помощ"_s, u"-"_s, u"Затвори"_s}));
        const auto captions = [](QMenu *m) {
            QStringList list;
            // Submenu entries are listed as object name and caption together, so a renamed action
            // fails even when its caption still matches.
            for (QAction *a : m->actions())
                list << a->objectName() + u' ' + a->text();
            return list;
        };
        QCOMPARE(captions(menu->actions()[0]->menu()), (QStringList{u"N7 Покажи"_s, u"N8 Минимизирай"_s}));
        QCOMPARE(captions(menu->actions()[1]->menu()),
                 (QStringList{u"N5 Прочети Ме"_s, u"N6 Инфо за Програмата"_s}));
        // Every action with a caption anywhere under Form1, in the tray or not, must carry an
        // icon, and the caption names any action that lacks one.
        for (QAction *a : forms.Form1->findChildren<QAction *>()) {
            if (!a->isSeparator() && !a->text().isEmpty())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
    }

    void minimiseAndRestore()
    {
        yastovnik::Forms forms;
        forms.Form1->show();
        forms.Form1->TrayIconClick(); // not minimised: nothing changes
        QVERIFY(forms.Form1->isVisible() && !forms.Form1->isMinimised());
        forms.Form1->findChild<QToolButton *>(u"BitBtn2"_s)->click();
        QVERIFY(forms.Form1->isMinimised());
        // Either outcome passes: the window may be hidden, or it may be minimised by the window
        // system. isMinimised is the form's own report, while isMinimized is Qt's window state.
        QVERIFY(!forms.Form1->isVisible() || forms.Form1->isMinimized());
        forms.Form1->TrayIconClick();
        QVERIFY(!forms.Form1->isMinimised());
        QVERIFY(forms.Form1->isVisible() && !forms.Form1->isMinimized());

        forms.Form1->hide(); // as a cuisine window hides it
        forms.Form2->show();
        // N8Click and N7Click act on Form2 here because it is the shown window while Form1 is
        // hidden.
        forms.Form1->N8Click();
        QVERIFY(!forms.Form2->isVisible() || forms.Form2->isMinimized());
        forms.Form1->N7Click();
        QVERIFY(forms.Form2->isVisible());
        QVERIFY(!forms.Form1->isVisible()); // restoring does not show a hidden main window
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
