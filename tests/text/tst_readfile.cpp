/*
 * Checks text::readFile in a temporary folder that lives as long as the test object: it returns a
 * whole file or only its first bytes, and it fails with a text::Error whose message names the
 * path.
 */
#include "text/error.h"
#include "text/readfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

class TestReadFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void readsAllOrTheStart()
    {
        const QString path = m_dir.filePath(u"advice.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0123456789");
        file.close();
        QCOMPARE(text::readFile(path), QByteArray("0123456789"));
        // The second argument keeps only the first 4 bytes.
        QCOMPARE(text::readFile(path, 4), QByteArray("0123"));
    }

    // What is no readable regular file fails at once with a message naming it; a FIFO is not
    // opened, so nothing waits for a writer that never comes.
    void failsNamingTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"няма.txt"_s << u"No such file or directory"_s;
        QTest::newRow("folder") << u"folder"_s << QString();
        QTest::newRow("FIFO") << u"fifo"_s << u"Not a regular file"_s;
    }
    void failsNamingTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Made for every row, and kept across rows because m_dir is shared; the exists check lets
        // mkfifo run only once.
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder"_s));
        const QString fifo = m_dir.filePath(u"fifo"_s);
        QVERIFY(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString path = m_dir.filePath(name);
        try {
            text::readFile(path);
            QFAIL("read");
        } catch (const text::Error &e) {
            const QString start = u"Cannot open file \"%1\". "_s.arg(path);
            // The message must name the path and give some reason; a folder's reason is not pinned
            // down, so only its presence is checked.
            QVERIFY2(e.message().startsWith(start) && e.message().size() > start.size(),
                     qPrintable(e.message()));
            if (!reason.isEmpty())
                QCOMPARE(e.message(), start + reason);
        }
    }
};

QTEST_GUILESS_MAIN(TestReadFile)
#include "tst_readfile.moc"
