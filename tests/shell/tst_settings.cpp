/*
 * Tests text::IniFile, which reads and writes a Windows-style profile in place, and
 * shell::SettingsDialog. The dialog previews a font and two colours and, once the user confirms,
 * writes them to the program's settings file. init gives each test a fresh work folder and points
 * the program's settings path at yastovnik.ini inside it, so no settings file exists until a test
 * writes one. Message boxes and colour dialogs are answered from queues in
 * fixture::ScriptedMessages and fixture::ScriptedDialogs, which also record what was shown. A
 * second profile, otherProgram, drives the dialog with different button names and program details.
 */
#include "fixture.h"
#include "scripted.h"

#include "shell/appearance.h"
#include "shell/dlgnastroiki.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/cp1251.h"
#include "text/inifile.h"
#include "yastovnik/profile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;
using text::IniFile;

namespace {

// A program whose settings dialog differs from the cookbook's in every way that they differ.
const shell::ProgramProfile otherProgram{
    .displayName = u"Обичалник"_s,
    .icon = artwork::Program::Obichalnik,
    .version = u"1.0.0.0"_s,
    .iniName = u"obichalnik.ini"_s,
    .settingsDialog =
        {
            .cancelButton = u"Otkaz"_s,
            .defaultsButton = u"Image3"_s,
            .fontColourButton = u"Izbor"_s,
            .backgroundButton = u"Image5"_s,
            .handCursorOnButtons = true,
            .clientSize = QSize(285, 356),
            .fontColourLabelY = 98,
            .fontColourRowY = 120,
            .backgroundLabelY = 146,
            .backgroundRowY = 168,
            .fontBoxSize = QSize(249, 23),
            .fontBoxInComicFace = true,
            .previewRect = QRect(18, 216, 113, 121),
            .previewLines = {u" "_s, u" "_s, u"Така ще изглежда "_s, u"избрания от вас "_s, u"шрифт и фон"_s},
            .previewBevelled = true,
        },
    .printPreview = {},
};

// Returns empty bytes when the file cannot be opened, so a comparison against the expected content
// fails instead of throwing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns from this helper only, so the calling test carries on after a failed open.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<fixture::WorkFolder> m_folder;
    // Holds the settings file path for the running test; one test points it at a folder that does
    // not exist.
    QString m_ini;

    // Buttons are looked up by object name, which differs between the two profiles, and a missing
    // name fails with that name.
    void click(QWidget *dialog, const QString &name)
    {
        auto *button = dialog->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }

private slots:
    // Runs once for the whole class with the cookbook profile; each dialog then receives its
    // profile explicitly.
    void initTestCase() { shell::setUpApplication(yastovnik::profile); }
    void init()
    {
        // Runs before every test function and every data row, so files and permissions from one
        // row never reach the next.
        m_folder = std::make_unique<fixture::WorkFolder>();
        m_ini = m_folder->path(u"yastovnik.ini"_s);
        shell::setProgramSettingsPath(m_ini);
    }
    void cleanup() { m_folder.reset(); }

    void readsLikeAWindowsProfile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("font");
        // -1 is the default passed to readInteger, so every row that expects it has a value that
        // was either rejected or not found.
        const int fallback = -1;
        // A null array means no file is written at all, because the test checks isNull before
        // writing.
        QTest::newRow("no file") << QByteArray() << fallback << u"Comic Sans MS"_s;
        QTest::newRow("decimal, names in other case")
            << QByteArray("[SETTINGS]\r\ncolor=255\r\nFONT=Arial\r\n") << 255 << u"Arial"_s;
        QTest::newRow("hex") << QByteArray("[Settings]\nColor=0x1C\n") << 28 << u"Comic Sans MS"_s;
        // 0XFF00001C read as a signed 32-bit value is 4278190108 minus 2^32, which is -16777188.
        // Hex with the top bit set therefore wraps, while the decimal 99999999999 below is
        // rejected.
        QTest::newRow("system colour in hex")
            << QByteArray("[Settings]\nColor=0XFF00001C\n") << -16777188 << u"Comic Sans MS"_s;
        QTest::newRow("blanks and quotes")
            << QByteArray("[Settings]\n Color = -5 \nFont=\" Steve \"\n") << -5 << u" Steve "_s;
        QTest::newRow("not a number")
            << QByteArray("[Settings]\nColor=червено\n") << fallback << u"Comic Sans MS"_s;
        // A number followed by other characters is rejected as a whole, not read as 12.
        QTest::newRow("half a number")
            << QByteArray("[Settings]\nColor=12px\n") << fallback << u"Comic Sans MS"_s;
        QTest::newRow("bare 0x") << QByteArray("[Settings]\nColor=0x\n") << fallback << u"Comic Sans MS"_s;
        QTest::newRow("too large") << QByteArray("[Settings]\nColor=99999999999\n") << fallback
                                   << u"Comic Sans MS"_s;
        QTest::newRow("key in another section")
            << QByteArray("[Programs]\nColor=7\n[Settings]\n") << fallback << u"Comic Sans MS"_s;
        // The bytes are decoded as windows-1251, so the stored face name comes back as the same
        // text.
        QTest::newRow("windows-1251 face")
            << QByteArray("[Settings]\nFont=") + text::cp1251::encode(u"Шрифт"_s) << fallback << u"Шрифт"_s;
        // The array is built with an explicit length so the embedded NUL byte stays in it; the
        // constructor that takes only a pointer would stop there.
        static constexpr char garbage[] = "\x00\xff[\x98]\n=\n[Settings\nColor\n";
        QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << fallback << u"Comic Sans MS"_s;
    }
    void readsLikeAWindowsProfile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, color);
        QFETCH(QString, font);
        if (!content.isNull())
            writeFile(m_ini, content);
        const IniFile ini(m_ini);
        QCOMPARE(ini.readInteger(u"Settings"_s, u"Color"_s, -1), color);
        QCOMPARE(ini.readString(u"Settings"_s, u"Font"_s, u"Comic Sans MS"_s), font);
    }

    void longValuesAreCut()
    {
        writeFile(m_ini, "[Settings]\nFont=" + QByteArray(3000, 'a') + "\n");
        // A value of 3000 characters comes back as 2047, so longer values are cut to that length.
        QCOMPARE(IniFile(m_ini).readString(u"Settings"_s, u"Font"_s, {}).size(), 2047);
    }

    void writesKeepEverythingElse()
    {
        const QByteArray before = "; "
                                  "\xe1\xe5\xeb\xe5\xe6\xea\xe0\r\n[other]\r\nx=\x98\xff\r\n\r\n[settings]"
                                  "\r\nCOLOR=1\r\nKeep=1\r\n[Tail]\r\ny=2\r\n";
        writeFile(m_ini, before);
        IniFile ini(m_ini);
        // COLOR is matched without regard to case and rewritten in place with the spelling given
        // here, and Keep stays after it.
        ini.writeInteger(u"Settings"_s, u"Color"_s, -16777188);
        // A new key goes at the end of its own section, before [Tail], and a new section goes at
        // the end of the file. The leading comment, the bytes of [other] and the section's
        // lower-case header are all kept byte for byte.
        ini.writeString(u"Settings"_s, u"Font"_s, u"Шрифт"_s);
        ini.writeString(u"Programs"_s, u"Name"_s, u"Ястовник"_s);
        QCOMPARE(readFile(m_ini), QByteArray("; "
                                             "\xe1\xe5\xeb\xe5\xe6\xea\xe0\r\n[other]\r\nx=\x98\xff\r\n\r\n["
                                             "settings]\r\nColor=-16777188\r\nKeep=1\r\nFont=") +
                                      text::cp1251::encode(u"Шрифт"_s) +
                                      "\r\n[Tail]\r\ny=2\r\n[Programs]\r\nName=" +
                                      text::cp1251::encode(u"Ястовник"_s) + "\r\n");
    }

    // An editor may save the file as UTF-8 with a byte-order mark: the first section is still
    // found, and the file is written back in windows-1251 without the mark and with one section.
    void utf8FileWithAByteOrderMark()
    {
        writeFile(m_ini, "\xEF\xBB\xBF[Settings]\r\nFont=" + u"Шрифт"_s.toUtf8() + "\r\nColor=255\r\n");
        IniFile ini(m_ini);
        QCOMPARE(ini.readString(u"Settings"_s, u"Font"_s, {}), u"Шрифт"_s);
        QCOMPARE(ini.readInteger(u"Settings"_s, u"Color"_s, -1), 255);
        // A single write rewrites the whole file, including the Font value it did not touch.
        ini.writeInteger(u"Settings"_s, u"ColorFont"_s, 0);
        QCOMPARE(readFile(m_ini), QByteArray("[Settings]\r\nFont=") + text::cp1251::encode(u"Шрифт"_s) +
                                      "\r\nColor=255\r\nColorFont=0\r\n");
    }

    void failedWriteNamesTheFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("read-only file") << u"yastovnik.ini"_s;
        QTest::newRow("read-only folder") << u"locked/yastovnik.ini"_s;
        QTest::newRow("folder gone") << u"gone/yastovnik.ini"_s;
    }
    void failedWriteNamesTheFile()
    {
        QFETCH(QString, where);
        // The target is relative to the fresh folder, and gone/ is never created.
        const QString target = m_folder->path(where);
        QDir().mkpath(m_folder->path(u"locked"_s));
        writeFile(m_ini, "[Settings]\r\nColor=1\r\n");
        writeFile(m_folder->path(u"locked/yastovnik.ini"_s), "[Settings]\r\nColor=1\r\n");
        // Both files start with Color=1, so the last check can show that the failed write changed
        // nothing.
        QFile(m_ini).setPermissions(QFile::ReadOwner);
        // The folder keeps its read and search rights, so its file can still be read, but no entry
        // can be written in it.
        QFile(m_folder->path(u"locked"_s)).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        // Gives the folder back its write permission when the test ends, so cleanup can delete it
        // with the work folder.
        const auto restore = qScopeGuard([&] {
            QFile(m_folder->path(u"locked"_s))
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // A user whose rights ignore folder permissions could write anyway, and then the expected
        // failure cannot happen.
        if (where.startsWith(u"locked"_s) && QFileInfo(QFileInfo(target).path()).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        try {
            IniFile(target).writeInteger(u"Settings"_s, u"Color"_s, 2);
            QFAIL("written");
        } catch (const text::IniWriteError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), u"Unable to write to "_s + target);
        }
        // The untouched yastovnik.ini is read back in every row; in the read-only row it is the
        // target itself.
        QCOMPARE(IniFile(m_ini).readInteger(u"Settings"_s, u"Color"_s, 0), 1);
    }

    void dialogStartsFromItsOwnDefaults()
    {
        shell::SettingsDialog dialog(yastovnik::profile);
        dialog.show();
        // No settings file exists yet in the fresh folder, so the preview starts from the dialog's
        // defaults.
        QCOMPARE(dialog.preview().background, shell::colours::light3D);
        QCOMPARE(dialog.preview().fontColour, shell::colours::windowText);
        QCOMPARE(dialog.preview().font, u"MS Sans Serif"_s);
        auto *box = dialog.findChild<QComboBox *>(u"FontBox"_s);
        QCOMPARE(box->currentText(), u"MS Sans Serif"_s);
        // Default is the combo box's first entry, ahead of the face names.
        QCOMPARE(box->itemText(0), u"Default"_s);
        auto *ekran = dialog.findChild<QTextEdit *>(u"Ekran"_s);
        QCOMPARE(ekran->toPlainText(), u"  \nТака ще изглежда \n  избрания от вас \n    шрифт и фон"_s);
        // The text box's Base colour is the converted background value, so the preview paints the
        // chosen background.
        QCOMPARE(ekran->palette().color(QPalette::Base), shell::toColour(shell::colours::light3D));
    }

    void defaultThenOkWritesTheKeys()
    {
        fixture::ScriptedMessages messages;
        shell::SettingsDialog dialog(yastovnik::profile);
        dialog.show();
        click(&dialog, u"Default"_s);
        click(&dialog, u"Ok"_s);
        // One confirmation is shown, and with no answer queued it is accepted, since the file gets
        // written.
        QCOMPARE(messages.texts(), QStringList{u"Потвърждавате ли промяната?"_s});
        QCOMPARE(messages.shown.first().kind, shell::MessageKind::Confirmation);
        // Programs comes first with the version and name, then Settings with Font, Color and
        // ColorFont in that order. The default background is written as -16777188, the signed form
        // of 0xFF00001C, and the default font colour as 0.
        QCOMPARE(readFile(m_ini),
                 QByteArray("[Programs]\r\nVer=1.5.20\r\nName=") + text::cp1251::encode(u"Ястовник"_s) +
                     "\r\n[Settings]\r\nFont=MS Sans Serif\r\nColor=-16777188\r\nColorFont=0\r\n");
        QVERIFY(!dialog.isVisible());
    }

    void chosenColoursAreWrittenAsRgb()
    {
        fixture::ScriptedMessages messages;
        fixture::ScriptedDialogs dialogs;
        shell::SettingsDialog dialog(otherProgram);
        dialog.show();
        // Answers are used in click order, and std::nullopt stands for a cancelled colour dialog.
        dialogs.colours << QColor(Qt::red) << std::nullopt << QColor(0, 0, 255);
        click(&dialog, u"Izbor"_s);  // font colour: red
        click(&dialog, u"Izbor"_s);  // cancelled: nothing changes
        click(&dialog, u"Image5"_s); // background: blue
        // Each colour dialog opens on the current colour of the setting it edits: the second opens
        // on the red just chosen, and cancelling it leaves red in place.
        QCOMPARE(dialogs.openedWith, (QList<QColor>{Qt::black, Qt::red, Qt::black}));
        // Red comes back as 255, with its red part in the lowest byte, and blue below comes back
        // as 0xFF0000. Colours are therefore stored with red in the lowest byte and blue in the
        // third.
        QCOMPARE(dialog.preview().fontColour, 255);
        click(&dialog, u"Ok"_s);
        const IniFile ini(m_ini);
        QCOMPARE(ini.readInteger(u"Settings"_s, u"ColorFont"_s, -1), 255);
        QCOMPARE(ini.readInteger(u"Settings"_s, u"Color"_s, -1), 0xFF0000);
        // Name and Ver come from the profile passed to the dialog, not from the one given to
        // setUpApplication.
        QCOMPARE(ini.readString(u"Programs"_s, u"Name"_s, {}), u"Обичалник"_s);
        QCOMPARE(ini.readString(u"Programs"_s, u"Ver"_s, {}), u"1.0.0.0"_s);
    }

    void refusalsWriteNothing()
    {
        fixture::ScriptedMessages messages;
        writeFile(m_ini, "[Settings]\r\nColor=0x1C\r\n");
        shell::SettingsDialog dialog(yastovnik::profile);
        dialog.show();
        // The file's 0x1C is read as 28.
        QCOMPARE(dialog.preview().background, 28);
        click(&dialog, u"Default"_s);
        // The next confirmation is answered no.
        messages.answers << false;
        click(&dialog, u"Ok"_s);
        QVERIFY(!dialog.isVisible());
        dialog.show(); // the unconfirmed choice is gone
        QCOMPARE(dialog.preview().background, 28);
        click(&dialog, u"Otkaji"_s);
        QCOMPARE(messages.texts(),
                 (QStringList{u"Потвърждавате ли промяната?"_s, u"Настройките не са променени!"_s}));
        QCOMPARE(messages.shown.last().kind, shell::MessageKind::Plain);
        // The file is left byte for byte, hex spelling included, so neither a refusal nor a cancel
        // rewrites it.
        QCOMPARE(readFile(m_ini), QByteArray("[Settings]\r\nColor=0x1C\r\n"));
    }

    void unwritableFileKeepsTheDialogOpen()
    {
        fixture::ScriptedMessages messages;
        m_ini = m_folder->path(u"gone/yastovnik.ini"_s); // its folder was removed
        shell::setProgramSettingsPath(m_ini);
        shell::SettingsDialog dialog(yastovnik::profile);
        dialog.show();
        click(&dialog, u"Default"_s);
        click(&dialog, u"Ok"_s);
        // The failed write is shown as an error message naming the file, instead of an exception
        // leaving the dialog.
        QCOMPARE(messages.shown.last().kind, shell::MessageKind::Error);
        QCOMPARE(messages.shown.last().text, u"Unable to write to "_s + m_ini);
        // The dialog stays open with the Default choice still in its preview.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.preview().font, u"MS Sans Serif"_s);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
