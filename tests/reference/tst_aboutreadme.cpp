/*
 * Checks the readme window, the about box and the way the main window opens the reference books,
 * by building real windows and reading their child widgets by object name. Each slot makes its own
 * TForm21, TForm22 or Forms set, so no state carries from one slot to the next. Text, geometry,
 * fonts, tooltips and modality are compared with fixed values. RecordedPrograms collects in its
 * opened list what a click asks the shell to open, so the address labels can be tested without
 * launching anything. aboutBox runs once for each row that aboutBox_data adds.
 */
#include "fixture.h"
#include "scripted.h"

#include "reference/pagecontrol.h"
#include "shell/artwidgets.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/dlgenciklopedia.h"
#include "yastovnik/dlgfavad.h"
#include "yastovnik/dlginfo.h"
#include "yastovnik/forms.h"
#include "yastovnik/kitchen.h"
#include "yastovnik/profile.h"
#include "yastovnik/readme.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

class TestAboutAndReadMe : public fixture::ProgramTest
{
    Q_OBJECT
public:
    // The base fixture is given the program's profile, which supplies the folder the windows read
    // from.
    TestAboutAndReadMe() : ProgramTest(yastovnik::profile) {}

private:
private slots:

    // Reads the readme as plain text, line by line, and checks its head, its two frame rules and
    // the recipe counts inside the contents block.
    void readMeText()
    {
        yastovnik::TForm22 window;
        // Splitting on '\n' keeps empty lines as empty strings, so blank lines count toward the
        // 116 and shift every index checked below.
        const QStringList lines = window.findChild<QTextEdit *>(u"RichEdit1"_s)->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 116);
        const QString rule(81, u'*');
        // The first eleven lines are the title, version, caption and date, then blanks around a
        // single-space line, then the opening rule and one more blank.
        QCOMPARE(lines.mid(0, 11), (QStringList{u"Ястовник"_s,
                                                u"Версия 1.5.2.0"_s,
                                                u"ReadMe File"_s,
                                                u"Април 23, 2004"_s,
                                                {},
                                                {},
                                                u" "_s,
                                                {},
                                                {},
                                                rule,
                                                {}}));
        // Exactly two rules must exist, so lastIndexOf on the next lines finds the closing one and
        // not the opening one.
        QCOMPARE(lines.count(rule), 2);
        const qsizetype contents = lines.indexOf(u"Съдържание:"_s);
        const qsizetype secondRule = lines.lastIndexOf(rule);
        QCOMPARE(contents, 26); // after the fourteen lines of the description and a blank
        // The closing rule must have an empty line on each side.
        QCOMPARE(lines.at(secondRule + 1), QString());
        QVERIFY(lines.at(secondRule - 1).isEmpty());

        // Every count of the base, each once, with its word; Корея's alone is singular.
        const QList<std::pair<QString, int>> counts{{u"Общ брой на рецептите"_s, 3678},
                                                    {u"Обща Кухня"_s, 2224},
                                                    {u"Сезонна Кухня"_s, 475},
                                                    {u"Пролет"_s, 91},
                                                    {u"Лято"_s, 113},
                                                    {u"Есен"_s, 140},
                                                    {u"Зима"_s, 131},
                                                    {u"Бърза Кухня"_s, 546},
                                                    {u"Закуски"_s, 135},
                                                    {u"Предястия"_s, 87},
                                                    {u"Супи"_s, 69},
                                                    {u"Ястия"_s, 132},
                                                    {u"Десерти"_s, 123},
                                                    {u"Сладкарска Кухня"_s, 422},
                                                    {u"Торти, Кексове и Рула"_s, 103},
                                                    {u"Сладкиши и Пудинги"_s, 144},
                                                    {u"Постни и Пържени сладки"_s, 54},
                                                    {u"Дребни сладки"_s, 121},
                                                    {u"Мъже в кухнята"_s, 206},
                                                    {u"Супи"_s, 34},
                                                    {u"Предястия"_s, 57},
                                                    {u"Ястия"_s, 102},
                                                    {u"Десерти"_s, 13},
                                                    {u"Ловно-Рибарска Кухня"_s, 257},
                                                    {u"Ловна"_s, 174},
                                                    {u"Рибарска"_s, 83},
                                                    {u"Празнична Кухня"_s, 100},
                                                    {u"Кухня под налягане"_s, 75},
                                                    {u"Грил Кухня"_s, 66},
                                                    {u"Коктейли и Болета"_s, 77},
                                                    {u"Световна Кухня"_s, 1454},
                                                    {u"Австрия"_s, 56},
                                                    {u"Германия"_s, 23},
                                                    {u"Америка"_s, 8},
                                                    {u"Гърция"_s, 51},
                                                    {u"Англия"_s, 70},
                                                    {u"Дания"_s, 32},
                                                    {u"Африка"_s, 3},
                                                    {u"Индия"_s, 54},
                                                    {u"Белгия"_s, 17},
                                                    {u"Испания"_s, 116},
                                                    {u"Италия"_s, 140},
                                                    {u"Китай"_s, 68},
                                                    {u"Мексико"_s, 12},
                                                    {u"Норвегия"_s, 13},
                                                    {u"Чехия и Словакия"_s, 106},
                                                    {u"Полша"_s, 21},
                                                    {u"Португалия"_s, 15},
                                                    {u"Румъния"_s, 16},
                                                    {u"Русия и Украйна"_s, 96},
                                                    {u"Тайланд"_s, 4},
                                                    {u"Турция"_s, 12},
                                                    {u"Унгария"_s, 87},
                                                    {u"Финландия"_s, 4},
                                                    {u"Франция"_s, 231},
                                                    {u"Холандия"_s, 28},
                                                    {u"Швейцария"_s, 54},
                                                    {u"Швеция"_s, 72},
                                                    {u"Югославия"_s, 32},
                                                    {u"Япония"_s, 12}};
        // Takes the lines from the contents heading up to the closing rule. Several entries can
        // share one line, separated by tabs, so each line is split on tabs and every part is
        // trimmed before matching.
        QStringList pieces;
        for (const QString &line : lines.mid(contents, secondRule - contents)) {
            for (const QString &piece : line.split(u'\t'))
                pieces << piece.trimmed();
        }
        // Joining with '\n' gives one string in which a whole entry can be found with contains,
        // e.g. "Пролет - 91 рецепти;".
        const QString text = pieces.join(u'\n');
        // Names such as Супи and Десерти appear twice with different counts, once under the quick
        // kitchen and once under the men's kitchen, and each pair is searched for on its own.
        for (const auto &[name, count] : counts)
            QVERIFY2(text.contains(u"%1 - %2 рецепти;"_s.arg(name).arg(count)), qPrintable(name));
        // The single entry with the singular ending has to be a whole trimmed piece.
        QVERIFY(pieces.contains(u"Корея - 1 рецепта;"_s));
        // The list has 60 entries, so exactly 60 plural endings may appear; any extra or missing
        // counted entry changes this total.
        QCOMPARE(text.count(u"рецепти;"_s), counts.size());
        QCOMPARE(text.count(u"рецепта;"_s), 1);
        // Every piece that mentions a recipe must end with one of the two endings. The total line
        // is exempt through its "Общ брой" prefix.
        for (const QString &piece : std::as_const(pieces)) {
            if (piece.contains(u"рецепт"_s) && !piece.startsWith(u"Общ брой"_s))
                QVERIFY2(piece.endsWith(u"рецепти;"_s) || piece.endsWith(u"рецепта;"_s), qPrintable(piece));
        }
        // The contents also announce the encyclopedia and the practical advice, each with its own
        // count.
        QVERIFY(pieces.contains(u"Енциклопедия:"_s));
        QVERIFY(text.contains(u"63 вида подправки"_s) && text.contains(u"39 вида риби"_s));
        QVERIFY(pieces.contains(u"Практични съвети:"_s));
        QVERIFY(text.contains(u"168 малки кулинарни тайни"_s));
    }

    // One row per label: object name, expected top-left position, caption and point size. The
    // title and the version use 10 points, the rest 8.
    void aboutBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::newRow("Label1") << u"Label1"_s << QPoint(128, 48) << u"Ястовник"_s << 10;
        QTest::newRow("Label2") << u"Label2"_s << QPoint(128, 72) << u"Версия:       1.5.2.0"_s << 10;
        QTest::newRow("Label3") << u"Label3"_s << QPoint(48, 136) << u"EMail"_s << 8;
        QTest::newRow("Label5") << u"Label5"_s << QPoint(152, 136) << u"ya@yastovnik.example"_s << 8;
        QTest::newRow("Label4") << u"Label4"_s << QPoint(48, 176) << u"Oficial page at"_s << 8;
        QTest::newRow("Label6") << u"Label6"_s << QPoint(152, 176) << u"www.yastovnik.example"_s << 8;
        QTest::newRow("Label9") << u"Label9"_s << QPoint(48, 216) << u"Налични рецепти"_s << 8;
        QTest::newRow("Label10") << u"Label10"_s << QPoint(184, 216) << u"3678"_s << 8;
    }
    // The box is shown first, so that its size and the label positions have settled before they
    // are read.
    void aboutBox()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, text);
        QFETCH(int, points);
        yastovnik::TForm21 box;
        box.show();
        // The about box has a fixed size of 285 by 356, and each label's right edge is compared
        // against this width at the end.
        QCOMPARE(box.size(), QSize(285, 356));
        auto *label = box.findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->text(), text);
        // All the labels share one bold font family and differ only in size.
        QCOMPARE(label->font().family(), u"Comic Sans MS"_s);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSize(), points);
        QVERIFY2(label->geometry().right() < box.width(), "the whole text is inside the window");
    }

    // Checks the read-only list of source books without showing the box; geometry is still
    // compared with fixed values.
    void aboutSourceBooks()
    {
        yastovnik::TForm21 box;
        auto *books = box.findChild<QTextEdit *>(u"RichEdit1"_s);
        QCOMPARE(books->geometry(), QRect(8, 248, 265, 57));
        QVERIFY(books->isReadOnly());
        // A heading line followed by seven book titles, each ending with ';', one per line.
        QCOMPARE(books->toPlainText().split(u'\n'),
                 (QStringList{u"В програмата са исползувани материали от:"_s, u"Какво се готви в Европа;"_s,
                              u"Ловно-Рибарска Кухня;"_s, u"Соленки, сладкиши, кремове;"_s,
                              u"Готварска книга за мъже;"_s, u"Ястия на грил;"_s, u"Сладкарско изкуство;"_s,
                              u"Какво да сготвим на бързо;"_s}));
    }

    // Only the two caption labels open anything. The picture labels next to them are clicked first
    // and must open nothing.
    void aboutAddressesOpenThroughTheShell()
    {
        fixture::RecordedPrograms programs;
        yastovnik::TForm21 box;
        box.show();
        // Each of the three pictures is 33 by 33, and clicking it leaves the recorded list empty.
        for (const QString &icon : {u"email"_s, u"Webpage"_s, u"Data"_s}) {
            auto *picture = box.findChild<QLabel *>(icon);
            QCOMPARE(picture->size(), QSize(33, 33));
            QTest::mouseClick(picture, Qt::LeftButton);
        }
        QVERIFY(programs.opened.isEmpty());
        QCOMPARE(box.findChild<QLabel *>(u"email"_s)->toolTip(), u"Изпрати Поща"_s);
        QCOMPARE(box.findChild<QLabel *>(u"Webpage"_s)->toolTip(), u"Официална Страница"_s);

        // Label5 holds the mail address and Label6 the web address. Both show a pointing hand and
        // carry the address in their tooltip.
        auto *mail = box.findChild<QLabel *>(u"Label5"_s);
        auto *web = box.findChild<QLabel *>(u"Label6"_s);
        QCOMPARE(mail->toolTip(), u"ya@yastovnik.example"_s);
        QCOMPARE(web->toolTip(), u"http://www.yastovnik.example"_s);
        QCOMPARE(mail->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(mail, Qt::LeftButton);
        QTest::mouseClick(web, Qt::LeftButton);
        QCOMPARE(programs.opened,
                 (QStringList{u"Mailto: ya@yastovnik.example"_s, u"http://www.yastovnik.example"_s}));
        // The web address is built from the label's caption at the time of the click.
        web->setText(u"recepti.yastovnik.example"_s);
        // After the caption changes, a new click opens the new caption with the same prefix.
        QTest::mouseClick(web, Qt::LeftButton);
        QCOMPARE(programs.opened.last(), u"http://recepti.yastovnik.example"_s);
    }

    // Forms holds one instance of each window. byNumber must return the same pointers as the named
    // members, so a lookup by number and by name reach the same window.
    void mainWindowOpensTheReferenceBooks()
    {
        yastovnik::Forms forms;
        yastovnik::TForm1 *main = forms.Form1;
        main->showCentredOn(nullptr);
        QCOMPARE(forms.byNumber(3), forms.Form3);
        QCOMPARE(forms.byNumber(4), forms.Form4);

        // The encyclopedia and the advice book open non-modal, so the main window stays usable
        // while they are open.
        fixture::clickSpot(main, u"Enciklopedia"_s);
        QVERIFY(forms.Form3->isVisible());
        QCOMPARE(forms.Form3->size(), QSize(500, 385));
        QCOMPARE(forms.Form3->windowModality(), Qt::NonModal);
        fixture::clickSpot(main, u"FavAd"_s);
        QVERIFY(forms.Form4->isVisible());
        QCOMPARE(forms.Form4->size(), QSize(694, 539));
        QCOMPARE(forms.Form4->windowModality(), Qt::NonModal);
        // The advice book opens on page 2 and centred on the main window.
        QCOMPARE(forms.Form4->pageControl()->currentIndex(), 2);
        QCOMPARE(forms.Form4->geometry().center(), main->geometry().center());
        forms.Form3->close();
        forms.Form4->close();

        // The picture spots Image3 and Image5 open the about box and the readme application-modal.
        // Each window is closed before the next spot is clicked, so each visibility check concerns
        // a single window.
        const QList<std::pair<QString, QWidget *>> modal{{u"Image3"_s, forms.Form21},
                                                         {u"Image5"_s, forms.Form22}};
        for (const auto &[spot, window] : modal) {
            fixture::clickSpot(main, spot);
            QVERIFY2(window->isVisible(), qPrintable(spot));
            QCOMPARE(window->windowModality(), Qt::ApplicationModal);
            window->close();
        }
        // The menu actions N6 and N5 open the same two windows, also application-modal. trigger()
        // runs each action directly, without a mouse event.
        const QList<std::pair<QString, QWidget *>> tray{{u"N6"_s, forms.Form21}, {u"N5"_s, forms.Form22}};
        for (const auto &[item, window] : tray) {
            main->findChild<QAction *>(item)->trigger();
            QVERIFY2(window->isVisible(), qPrintable(item));
            QCOMPARE(window->windowModality(), Qt::ApplicationModal);
            window->close();
        }
    }

    // The about box is centred on the main window, while the readme always opens at the fixed
    // place 252,133 with size 496 by 452.
    void placesOfTheAboutBoxAndReadMe()
    {
        yastovnik::Forms forms;
        forms.Form1->showCentredOn(nullptr);
        forms.Form1->N6Click();
        QCOMPARE(forms.Form21->geometry().center(), forms.Form1->geometry().center());
        QCOMPARE(forms.Form21->windowTitle(), u"Info"_s);
        forms.Form21->close();

        // Two visits: the window is moved away between them, and the second visit must still find
        // it back at its place.
        for (int visit = 0; visit < 2; ++visit) {
            forms.Form1->N5Click();
            QCOMPARE(forms.Form22->pos(), QPoint(252, 133));
            QCOMPARE(forms.Form22->size(), QSize(496, 452));
            forms.Form22->move(10, 10); // dragged away, it still opens at its place next time
            forms.Form22->close();
        }
        QCOMPARE(forms.Form22->windowTitle(), u"Readme"_s);
        auto *text = forms.Form22->findChild<QTextEdit *>(u"RichEdit1"_s);
        // The readme text fills the window below a 32-pixel strip, is read-only, and uses its own
        // font family.
        QCOMPARE(text->geometry(), QRect(8, 32, 481, 409));
        QCOMPARE(text->font().family(), u"MS Sans Serif"_s);
        QVERIFY(text->isReadOnly());
    }
};

// Builds the test executable's main(), which creates the application and runs every private slot
// of the class.
QTEST_MAIN(TestAboutAndReadMe)
#include "tst_aboutreadme.moc"
