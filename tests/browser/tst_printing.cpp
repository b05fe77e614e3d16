#include "fixture.h"
#include "scripted.h"

#include "print/printpreview.h"
#include "print/printtext.h"
#include "shell/artwidgets.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"
#include "text/inifile.h"
#include "yastovnik/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The PDF queue's output folder: cups-pdf writes into the home folder that the password
// database gives the printing user.
QString pdfFolder()
{
    const passwd *user = getpwuid(getuid());
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    return QDir(home).filePath(u"PDF"_s);
}

QSet<QString> pdfs()
{
    const QStringList names = QDir(pdfFolder()).entryList({u"*.pdf"_s}, QDir::Files);
    return {names.begin(), names.end()};
}

QString pdfText(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, file, u"-"_s});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// Prints a recipe on the default printer, which tests/e2e/printer makes a CUPS PDF queue, and
// reads the recipe back from the PDF.
class TestPrinting : public QObject
{
    Q_OBJECT

    std::unique_ptr<fixture::WorkFolder> m_folder;

private slots:
    void initTestCase()
    {
        shell::setUpApplication(yastovnik::profile);
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            QSKIP("No CUPS server is reachable, or it has no default printer: run `tests/e2e/printer start` "
                  "as root.");
        if (!printer.makeAndModel().contains(u"CUPS-PDF"_s, Qt::CaseInsensitive))
            QSKIP("The default printer is not a CUPS PDF queue; this test prints only to one.");
        m_folder = std::make_unique<fixture::WorkFolder>();
        shell::setProgramSettingsPath(m_folder->path(u"yastovnik.ini"_s));
    }

    void printedRecipeReadsBackFromThePdf()
    {
        const print::ShownRecipe recipe{u"Шопска салата"_s, u"180 ккал"_s, u"4 порции"_s,
                                        u"3 домата\n2 краставици\n150 г сирене"_s,
                                        u"Нарежете зеленчуците, поръсете със сирене."_s};
        const QSet<QString> before = pdfs();
        fixture::ScriptedMessages messages;
        print::PrintPreview preview(yastovnik::profile.printPreview);
        preview.setText(print::printText(recipe));
        preview.show();
        QTest::mouseClick(preview.findChild<shell::HotSpot *>(u"Image1"_s), Qt::LeftButton);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'\n')));

        // The queue writes the file when the job is through; its name starts with the job's title.
        QString printed;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString &name : pdfs() - before) {
                    const QString text = pdfText(QDir(pdfFolder()).filePath(name));
                    if (text.contains(recipe.name)) {
                        printed = name;
                        return true;
                    }
                }
                return false;
            }(),
            120000);
        QVERIFY2(printed.startsWith(u"temp"_s), qPrintable(printed));
        const QString text = pdfText(QDir(pdfFolder()).filePath(printed)).simplified();
        // The queue's conversion to PDF keeps the letters' text but may lose that of some digits
        // (the page itself shows them); the words are what the test reads back.
        for (const QString &expected :
             {u"Наименование на рецептата: Шопска салата Калории:"_s, u"ккал Порции:"_s,
              u"порции Продукти:"_s, u"домата"_s, u"краставици"_s,
              u"Начин на приготвяне: Нарежете зеленчуците, поръсете със сирене."_s})
            QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(QFile::exists(m_folder->path(u"temp"_s)));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
