/*
 * Drives the encyclopaedia window through its two chapter tabs, using a spice table and a fish
 * table that fillFolder writes in an unsorted order. insert builds each row's explanation from its
 * name, so a test can predict the explanation of any listed entry. The pictures have different
 * sizes, so a test can tell which image the picture box holds. Small static helpers find the
 * window's children by object name. Each test builds its own window, shows it, clicks a tab and
 * picks list rows. It then compares captions, fields, picture state, settings colours and fonts,
 * and the messages that ScriptedMessages caught.
 */
#include "fixture.h"
#include "scripted.h"

#include "reference/encyclopaedia.h"
#include "shell/appearance.h"
#include "shell/picturebox.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/profile.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row for insert. picture is bound to the Graphics column, and entries without a picture pass
// the default-constructed QVariant.
struct Entry
{
    QString name;
    QString latin;
    QVariant picture = {};
};

// Returns the list's item texts in the order the widget shows them, so a comparison checks the
// sorting as well as the content.
QStringList items(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class TestEncyclopaedia : public fixture::ProgramTest
{
    Q_OBJECT
public:
    TestEncyclopaedia() : ProgramTest(yastovnik::profile) {}

private:
    // Path of the encyclopaedia record file inside the test folder. fillFolder sets it, and every
    // later insert writes there.
    QString m_file;

    // Opens the file once per call and adds each entry with bound parameters; only the table name
    // is spliced into the SQL. The explanation is always "Обяснение за " plus the name, which
    // chapters uses to predict what each selected row shows.
    void insert(const QString &table, const QList<Entry> &entries)
    {
        fixture::RawDb db(m_file);
        for (const Entry &e : entries)
            db.exec(
                u"INSERT INTO %1 (Name, LatinName, Obiasnenie, Graphics) VALUES (?, ?, ?, ?)"_s.arg(table),
                {e.name, e.latin, QVariant(u"Обяснение за "_s + e.name), e.picture});
    }
    // Clicks a chapter tab found by object name; if the tab is missing, the failure message names
    // it.
    static void clickTab(reference::Encyclopaedia &window, const QString &name)
    {
        QWidget *tab = window.findChild<QWidget *>(name);
        QVERIFY2(tab, qPrintable(name));
        QTest::mouseClick(tab, Qt::LeftButton);
    }
    // Like latin, explanation and caption below, this finds a child by object name. Those three
    // dereference the result without a check, so the named widget must exist in the window.
    static QListWidget *list(reference::Encyclopaedia &window)
    {
        return window.findChild<QListWidget *>(u"NameListBox"_s);
    }
    static QString latin(reference::Encyclopaedia &window)
    {
        return window.findChild<QLineEdit *>(u"LatinNameDB"_s)->text();
    }
    static QString explanation(reference::Encyclopaedia &window)
    {
        return window.findChild<QPlainTextEdit *>(u"ExplanationDB"_s)->toPlainText();
    }
    static QString caption(reference::Encyclopaedia &window, const QString &label)
    {
        return window.findChild<QLabel *>(label)->text();
    }

    void fillFolder() override
    {
        // m_file has to be set before the inserts, because insert opens whatever path it holds.
        m_file = folder().path(u"Data/kitchen_enc.rec"_s);
        // Stored out of order, with lower-case first letters where code order and the alphabet differ.
        insert(u"spice"_s,
               {{u"Чубрица"_s, u"Satureja hortensis"_s, fixture::jpegBytes(40, 30, Qt::darkGreen)},
                {u"ангелика"_s, u"Angelica archangelica"_s},
                {u"Бахар"_s, u"Pimenta dioica"_s, fixture::jpegBytes(30, 40, Qt::darkRed)},
                {u"Джоджен"_s, u"Mentha spicata"_s}});
        // Three fish, one of them with a 50 by 20 picture. The spice pictures are 40 by 30 and 30
        // by 40, so each picture can be told apart by its size alone.
        insert(u"fish"_s, {{u"Шаран"_s, u"Cyprinus carpio"_s},
                           {u"бяла риба"_s, u"Sander lucioperca"_s, fixture::jpegBytes(50, 20, Qt::blue)},
                           {u"Атерина"_s, u"Atherina boyeri"_s}});
    }

private slots:

    // Before any tab is clicked the list is empty, yet the spice table is already open. The test
    // pins the window size, both tab images and their cursor, the picture box placement and the
    // default captions.
    void firstShowing()
    {
        reference::Encyclopaedia window;
        window.show();
        QCOMPARE(window.size(), QSize(500, 385));
        QCOMPARE(window.findChild<QWidget *>(u"Image1"_s)->geometry(), QRect(5, 26, 21, 173));
        QCOMPARE(window.findChild<QWidget *>(u"Image2"_s)->geometry(), QRect(5, 206, 21, 173));
        QCOMPARE(window.findChild<QWidget *>(u"Image1"_s)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(window.findChild<QWidget *>(u"LoadImage"_s)->geometry(), QRect(297, 38, 182, 163));
        QCOMPARE(list(window)->count(), 0);
        QCOMPARE(caption(window, u"Label1"_s), u"Наименование"_s);
        QCOMPARE(caption(window, u"Label2"_s), u"Латинско наименование"_s);
        QCOMPARE(caption(window, u"Label3"_s), u"Обяснение"_s);
        QCOMPARE(window.EnciklopediaTable.tableName(), u"spice"_s);
        QVERIFY(window.EnciklopediaTable.isOpen());
    }

    // Each row pairs a tab with the names it must list, in order, and the captions that replace
    // the defaults of Label1 and Label3; Label2 stays the same in both chapters.
    void chapters_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("nameCaption");
        QTest::addColumn<QString>("explanationCaption");
        // In code order, upper-case Cyrillic comes before lower-case, so "ангелика" would follow
        // "Чубрица" and "бяла риба" would follow "Шаран". These rows put them first and second,
        // which shows the list sorts alphabetically regardless of case.
        QTest::newRow("spices") << u"Image1"_s
                                << QStringList{u"ангелика"_s, u"Бахар"_s, u"Джоджен"_s, u"Чубрица"_s}
                                << u"Наименование на подправката"_s << u"Обяснение за подправката"_s;
        QTest::newRow("fish") << u"Image2"_s << QStringList{u"Атерина"_s, u"бяла риба"_s, u"Шаран"_s}
                              << u"Наименование на рибата"_s << u"Обяснение за рибата"_s;
    }
    // Selecting row i must show the explanation that insert derived from names[i]. Clicking the
    // already active tab fills the same list again and leaves the latin and explanation fields
    // empty.
    void chapters()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, names);
        QFETCH(QString, nameCaption);
        QFETCH(QString, explanationCaption);
        reference::Encyclopaedia window;
        window.show();
        clickTab(window, tab);
        QCOMPARE(items(list(window)), names);
        QCOMPARE(caption(window, u"Label1"_s), nameCaption);
        QCOMPARE(caption(window, u"Label2"_s), u"Латинско наименование"_s);
        QCOMPARE(caption(window, u"Label3"_s), explanationCaption);
        // Each entry shows its own row.
        for (int i = 0; i < names.size(); ++i) {
            list(window)->setCurrentRow(i);
            QCOMPARE(explanation(window), u"Обяснение за "_s + names.at(i));
        }
        // The same chapter again rebuilds the same list and shows no entry.
        clickTab(window, tab);
        QCOMPARE(items(list(window)), names);
        QCOMPARE(latin(window), QString());
        QCOMPARE(explanation(window), QString());
    }

    // Row 1 of the sorted spices is Бахар, with its 30 by 40 picture. A chapter switch clears the
    // text fields but leaves that picture visible. Only selecting an entry without a picture hides
    // the box, and selecting one with a picture loads that picture.
    void switchingChapterEmptiesTheFieldsButKeepsThePicture()
    {
        reference::Encyclopaedia window;
        window.show();
        auto *picture = window.findChild<shell::PictureBox *>(u"LoadImage"_s);
        clickTab(window, u"Image1"_s);
        list(window)->setCurrentRow(1); // Бахар, with a picture
        QCOMPARE(latin(window), u"Pimenta dioica"_s);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().size(), QSize(30, 40));

        clickTab(window, u"Image2"_s);
        QCOMPARE(latin(window), QString());
        QCOMPARE(explanation(window), QString());
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().size(), QSize(30, 40));

        list(window)->setCurrentRow(0); // Атерина, without a picture
        QCOMPARE(latin(window), u"Atherina boyeri"_s);
        QVERIFY(!picture->isVisible());
        list(window)->setCurrentRow(1); // бяла риба
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().size(), QSize(50, 20));

        // Hidden and shown again, the window keeps its chapter, list and entry.
        window.close();
        window.show();
        QCOMPARE(items(list(window)).size(), 3);
        QCOMPARE(latin(window), u"Sander lucioperca"_s);
    }

    // Adds two entries named "Мента" before the window opens. Sorting puts them next to each
    // other, so indexOf finds the first and the check below confirms the second. The latin names
    // are sorted before the comparison because the test fixes no order between equal names, only
    // that each row shows a different one.
    void equalNamesShowTheirOwnRows()
    {
        insert(u"spice"_s, {{u"Мента"_s, u"Mentha piperita"_s}, {u"Мента"_s, u"Mentha arvensis"_s}});
        reference::Encyclopaedia window;
        window.show();
        clickTab(window, u"Image1"_s);
        const int first = int(items(list(window)).indexOf(u"Мента"_s));
        QCOMPARE(list(window)->item(first + 1)->text(), u"Мента"_s);
        QStringList shown;
        for (int i : {first, first + 1}) {
            list(window)->setCurrentRow(i);
            shown << latin(window);
        }
        shown.sort();
        QCOMPARE(shown, (QStringList{u"Mentha arvensis"_s, u"Mentha piperita"_s}));
    }

    // Adds Шафран, which sorts after Чубрица to row 4, with bytes that are not a JPEG. Selecting
    // Бахар first loads a 30 by 40 picture. The damaged picture must then raise exactly one
    // message starting "JPEG error #", still update the latin name, and leave Бахар's picture in
    // place.
    void damagedPictureKeepsTheEarlierOne()
    {
        insert(u"spice"_s, {{u"Шафран"_s, u"Crocus sativus"_s, QByteArray("BM not a JPEG")}});
        fixture::ScriptedMessages messages;
        reference::Encyclopaedia window;
        window.show();
        clickTab(window, u"Image1"_s);
        list(window)->setCurrentRow(1); // Бахар
        list(window)->setCurrentRow(4); // Шафран
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().first().startsWith(u"JPEG error #"_s));
        QCOMPARE(latin(window), u"Crocus sativus"_s);
        QCOMPARE(window.findChild<shell::PictureBox *>(u"LoadImage"_s)->picture().size(), QSize(30, 40));
    }

    // The defaults row writes an empty settings file. In the chosen row, Color=255 is 0x0000FF and
    // ColorFont=16711680 is 0xFF0000. Expecting red for the first and blue for the second means
    // the low byte is read as red.
    void settingsOnActivation_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("face");
        QTest::newRow("defaults") << QByteArray() << shell::toColour(shell::colours::gradientInactiveCaption)
                                  << QColor(Qt::black) << u"Comic Sans MS"_s;
        QTest::newRow("chosen")
            << QByteArray("[Settings]\r\nFont=DejaVu Serif\r\nColor=255\r\nColorFont=16711680\r\n")
            << QColor(Qt::red) << QColor(Qt::blue) << u"DejaVu Serif"_s;
    }
    // Writes the settings before the window is built. It then checks that the list, the latin
    // field and the explanation each take the background as Base, the text colour, the face and a
    // point size of 8, in both rows.
    void settingsOnActivation()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QString, face);
        folder().writeSettings(ini);
        reference::Encyclopaedia window;
        window.show();
        for (const QString &name : {u"NameListBox"_s, u"LatinNameDB"_s, u"ExplanationDB"_s}) {
            QWidget *control = window.findChild<QWidget *>(name);
            QCOMPARE(control->palette().color(QPalette::Base), background);
            QCOMPARE(control->palette().color(QPalette::Text), text);
            QCOMPARE(control->font().family(), face);
            QCOMPARE(control->font().pointSize(), 8);
        }
    }
};

QTEST_MAIN(TestEncyclopaedia)
#include "tst_encyclopaedia.moc"
