/*
 * Tests the two path choices made at start-up. workingFolder picks the folder that holds the
 * program's data; when that is a per-user folder, it creates the folder and copies the shipped
 * base into it once. settingsFile puts the settings file beside the program when that folder is
 * writable, and in a configuration folder otherwise. Every test works in one temporary tree that
 * init wipes and rebuilds, with current standing for the start folder and share for the shipped
 * base. Seeding failures are reported as text::Error naming the folder.
 */
#include "shell/userfolders.h"
#include "text/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace userfolders = shell::userfolders;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are created first, so one call can place a file deep in the tree.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestUserFolders final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString path(const QString &relative) const { return m_root.filePath(relative); }

private slots:
    void init()
    {
        QVERIFY(m_root.isValid());
        // Removing the temporary folder also deletes its root. The mkpath below creates it again
        // together with current, so each test starts from the same tree.
        QVERIFY(QDir(m_root.path()).removeRecursively());
        QVERIFY(QDir().mkpath(path(u"current"_s)));
        // The shipped base as the package lays it out, read-only as the user finds it.
        writeFile(path(u"share/Data/kitchen_recepies.rec"_s), "recipes");
        writeFile(path(u"share/Favour Advice/merki.fad"_s), "measures");
        // The shipped recipe file is made read-only so the tests can check that its copy in the
        // user folder can still be written.
        QFile::setPermissions(path(u"share/Data/kitchen_recepies.rec"_s),
                              QFile::ReadOwner | QFile::ReadGroup);
    }

    void workingFolder_data()
    {
        QTest::addColumn<bool>("currentHoldsData");
        QTest::addColumn<bool>("baseShipped");
        QTest::addColumn<QString>("expected");
        // With Data/ present, the start folder wins even though a base is shipped. With no base
        // there is nothing to seed, so the start folder is used as well. Only the third row moves
        // to the user folder.
        QTest::newRow("portable: a folder holding Data/") << true << true << u"current"_s;
        QTest::newRow("build folder: no shipped base") << false << false << u"current"_s;
        QTest::newRow("installed, started from the menu") << false << true << u"home/data/user"_s;
    }
    void workingFolder()
    {
        QFETCH(bool, currentHoldsData);
        QFETCH(bool, baseShipped);
        QFETCH(QString, expected);
        if (currentHoldsData)
            QVERIFY(QDir().mkpath(path(u"current/Data"_s)));
        const QString shipped = baseShipped ? path(u"share"_s) : path(u"nothing"_s);

        QCOMPARE(userfolders::workingFolder(path(u"current"_s), shipped, path(u"home/data/user"_s)),
                 path(expected));
        // The user folder is created only in the row that chooses it.
        QCOMPARE(QFileInfo::exists(path(u"home/data/user"_s)), expected == u"home/data/user"_s);
    }

    void seededFolderIsTheUsers()
    {
        const QString user = path(u"home/data/user"_s);
        QCOMPARE(userfolders::workingFolder(path(u"current"_s), path(u"share"_s), user), user);
        QCOMPARE(readFile(user + u"/Data/kitchen_recepies.rec"_s), "recipes");
        QCOMPARE(readFile(user + u"/Favour Advice/merki.fad"_s), "measures");
        // The copy is writable although its source was read-only.
        QVERIFY(QFileInfo(user + u"/Data/kitchen_recepies.rec"_s).isWritable());
        // Nothing of the seeding is left beside the folder.
        QCOMPARE(QDir(path(u"home/data"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"user"_s});

        // What the user changed, and what the user deleted, stays so on the next start.
        writeFile(user + u"/Data/kitchen_recepies.rec"_s, "the user's recipes");
        QVERIFY(QFile::remove(user + u"/Favour Advice/merki.fad"_s));
        // The second call finds the folder already seeded and copies nothing, so the changed file
        // keeps its text and the deleted file is not restored.
        QCOMPARE(userfolders::workingFolder(path(u"current"_s), path(u"share"_s), user), user);
        QCOMPARE(readFile(user + u"/Data/kitchen_recepies.rec"_s), "the user's recipes");
        QVERIFY(!QFileInfo::exists(user + u"/Favour Advice/merki.fad"_s));
    }

    void seedingThatFailsNamesTheFolder()
    {
        // The user's data folder would lie below a file.
        writeFile(path(u"home/data"_s), "not a folder");
        const QString user = path(u"home/data/user"_s);
        try {
            userfolders::workingFolder(path(u"current"_s), path(u"share"_s), user);
            QFAIL("seeding below a file succeeded");
        } catch (const text::Error &e) {
            // The message names the user folder with the platform's native separators.
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(user)), qPrintable(e.message()));
        }
    }

    void settingsBesideAWritableProgram()
    {
        // The program folder is writable, so the settings file goes there and no configuration
        // folder is created.
        QCOMPARE(userfolders::settingsFile(path(u"current"_s), u"yastovnik.ini"_s, path(u"config/suite"_s)),
                 path(u"current/yastovnik.ini"_s));
        QVERIFY(!QFileInfo::exists(path(u"config"_s)));
    }

    void settingsInTheUsersConfigurationOtherwise()
    {
        QVERIFY(QDir().mkpath(path(u"bin"_s)));
        QFile::setPermissions(path(u"bin"_s), QFile::ReadOwner | QFile::ExeOwner);
        // Rights that ignore folder permissions would leave the folder writable, so the other
        // branch could not be reached.
        if (QFileInfo(path(u"bin"_s)).isWritable())
            QSKIP("this user may write into every folder; the package test runs as an ordinary user");
        QCOMPARE(userfolders::settingsFile(path(u"bin"_s), u"yastovnik.ini"_s, path(u"config/suite"_s)),
                 path(u"config/suite/yastovnik.ini"_s));
        // The configuration folder is created when it is chosen.
        QVERIFY(QFileInfo(path(u"config/suite"_s)).isDir());
        // Write permission is given back so the next init, or the temporary folder's destruction,
        // can remove the tree.
        QFile::setPermissions(path(u"bin"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
