// The favourites program compacts its file again and again while another process appends
// favourites to it: afterwards the file is sound and holds every row that either committed.
#include "favouritesfixture.h"

#include "favourites/profile.h"
#include "shell/runprogram.h"

#include <QFile>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;
using namespace favouritestest;

class TestCompactionStress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { shell::setUpApplication(obichalnik::profile); }

    // 40 rows named "Рецепта 10" to "Рецепта 49"; deleting even IDs leaves 20, among them "Рецепта
    // 10" with ID 1, the one the program edits.
    void writerKeepsEveryRowWhileTheProgramCompacts()
    {
        fixture::ProgramFolder folder(obichalnik::profile);
        QList<fixture::Recipe> recipes;
        for (int i = 0; i < 40; ++i) {
            fixture::Recipe r;
            r.name = u"Рецепта %1"_s.arg(i + 10);
            r.pictures = fixture::jpegBytes(160, 120, QColor::fromHsv(i * 9, 180, 200));
            recipes << r;
        }
        writeFavourites(folder.path(), recipes);
        fixture::RawDb(folder.path(favouritesFile)).exec(u"DELETE FROM favorites WHERE ID % 2 = 0"_s);
        const QList<QList<QVariant>> before =
            fixture::RawDb(folder.path(favouritesFile)).rows(u"SELECT ID, Name, Pictures FROM favorites"_s);

        QProcess writer;
        writer.setWorkingDirectory(folder.path());
        // waitForReadyRead returns once the writer has printed its first committed row, so it is
        // already appending when the compactions begin.
        writer.start(QStringLiteral(FAVOURITES_WRITER));
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(10000));

        fixture::ScriptedMessages messages;
        {
            obichalnik::Forms forms;
            forms.Form1->show();
            click(forms.Form1, u"Preview"_s);
            pick(forms.Form1, u"Рецепта 10"_s);
            // Each calorie change is confirmed and stored, and the file is compacted, 20 times in
            // all; the last value written is "19".
            for (int i = 0; i < 20; ++i) {
                change(forms, u"N1"_s, QString::number(i));
                QCOMPARE(messages.shown.last().text, u"Рецептата е променена успешно!"_s);
                QCOMPARE(shown(forms.Form1, u"KaloriiDB"_s), QString::number(i));
            }
        }
        // The writer checks for this file before each row and stops once it exists.
        QFile stop(folder.path(u"stop"_s));
        QVERIFY(stop.open(QIODevice::WriteOnly));
        stop.close();
        QVERIFY(writer.waitForFinished(60000));
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
        // The output ends with a newline, so splitting leaves an empty last piece. That is why
        // empty lines are skipped and the count check subtracts one.
        const QList<QByteArray> committed = writer.readAllStandardOutput().split('\n');

        fixture::RawDb db(folder.path(favouritesFile));
        QCOMPARE(db.value(u"PRAGMA integrity_check"_s), QVariant(u"ok"_s));
        // More than 20 pieces means at least 20 rows committed during the compactions.
        QVERIFY2(committed.size() > 20, "the writer hardly wrote while the program compacted");
        for (const QByteArray &line : committed) {
            if (line.isEmpty())
                continue;
            QCOMPARE(db.value(u"SELECT count(*) FROM favorites WHERE Name = ?"_s,
                              {QString(u"Писател "_s + QString::fromLatin1(line))})
                         .toInt(),
                     1);
        }
        QCOMPARE(db.value(u"SELECT count(*) FROM favorites WHERE Name LIKE 'Писател %'"_s).toInt(),
                 committed.size() - 1);
        // The original rows come through all compactions with the same IDs, names and picture
        // bytes.
        QCOMPARE(
            db.rows(u"SELECT ID, Name, Pictures FROM favorites WHERE Name LIKE 'Рецепта %' ORDER BY ID"_s),
            before);
        QCOMPARE(db.value(u"SELECT Kalorii FROM favorites WHERE Name = 'Рецепта 10'"_s), QVariant(u"19"_s));
        QVERIFY(!QFile::exists(folder.path(copyFile)));
    }
};

QTEST_MAIN(TestCompactionStress)
#include "tst_compactionstress.moc"
