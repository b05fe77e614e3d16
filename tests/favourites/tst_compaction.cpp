// The compaction of a database file on its own: what it refuses, and what other connections see.
#include "fixture.h"

#include "store/compaction.h"
#include "store/connection.h"
#include "store/errors.h"
#include "store/names.h"
#include "store/table.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Connection strings for compactDatabase: the database to compact and the temporary TempCopy.mdb,
// which must not exist beforehand and is expected gone afterwards.
const QString source = u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_favorites.rec;"_s;
const QString copy = u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=TempCopy.mdb;Jet OLEDB:Engine type=5;"_s;

// An unreadable or missing file gives empty bytes rather than failing.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCompaction : public QObject
{
    Q_OBJECT

    std::unique_ptr<fixture::WorkFolder> m_folder;
    QString file() const { return m_folder->path(u"Data/kitchen_favorites.rec"_s); }

private slots:
    // Each test gets a fresh folder with 20 rows holding 20000-byte pictures. Deleting the even
    // IDs leaves 10 rows (1, 3, …, 19) and frees space for the compaction to reclaim.
    void init()
    {
        m_folder = std::make_unique<fixture::WorkFolder>();
        QDir(m_folder->path()).mkpath(u"Data"_s);
        fixture::createRecipeTable(file(), u"favorites"_s);
        for (int i = 0; i < 20; ++i) {
            fixture::Recipe r;
            r.name = u"Рецепта %1"_s.arg(i);
            r.pictures = QByteArray(20000, char('a' + i)); // picture bytes, as far as the file is concerned
            fixture::insertRecipe(file(), u"favorites"_s, r);
        }
        fixture::RawDb(file()).exec(u"DELETE FROM favorites WHERE ID % 2 = 0"_s);
    }
    // Destroying the work folder after each test gets rid of any copy a test left behind.
    void cleanup() { m_folder.reset(); }

    void existingCopyIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file") << u"file"_s;
        QTest::newRow("an empty file") << u"empty"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a link to nowhere") << u"link"_s;
    }
    // The copy is never overwritten, and the database stays exactly as it was.
    void existingCopyIsRefused()
    {
        QFETCH(QString, kind);
        // Each row puts a different kind of entry at the copy's path before compacting.
        const QString path = m_folder->path(u"TempCopy.mdb"_s);
        if (kind == u"folder"_s) {
            QVERIFY(QDir(m_folder->path()).mkdir(u"TempCopy.mdb"_s));
        } else if (kind == u"link"_s) {
            QVERIFY(QFile::link(m_folder->path(u"nowhere"_s), path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == u"file"_s)
                f.write("someone's data");
        }
        const QByteArray before = contents(file());
        try {
            store::compactDatabase(source, copy);
            QFAIL("the compaction went ahead");
        } catch (const store::StoreError &e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
        QCOMPARE(contents(file()), before);
        // exists() follows links and is false for a dangling one, so isSymLink covers the link
        // row.
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        if (kind == u"file"_s)
            QCOMPARE(contents(path), QByteArray("someone's data"));
    }

    void missingDatabase()
    {
        QFile::remove(file());
        try {
            store::compactDatabase(source, copy);
            QFAIL("a missing file was compacted");
        } catch (const store::StoreError &e) {
            QVERIFY2(e.message().contains(file()), qPrintable(e.message()));
        }
        QVERIFY(!QFile::exists(file()));
        QVERIFY(!QFile::exists(m_folder->path(u"TempCopy.mdb"_s)));
    }

    // A program that holds the file open with a snapshot, as the cookbook does, sees the compacted
    // file as an ordinary change: its rows keep their keys and it goes on adding.
    void otherConnectionsCarryOn()
    {
        store::Connection connection(source);
        store::Table favourites(&connection);
        favourites.setTableName(store::names::favorites);
        favourites.open();
        const qint64 sizeBefore = QFileInfo(file()).size();
        store::compactDatabase(source, copy);
        // Half of the 200000 picture bytes were deleted, so a compacted file has to come in under
        // three quarters of the old size.
        QVERIFY(QFileInfo(file()).size() < sizeBefore * 3 / 4);
        QVERIFY(!QFile::exists(m_folder->path(u"TempCopy.mdb"_s)));

        favourites.append();
        favourites.fieldByName(store::names::Name).setText(u"Нова"_s);
        favourites.post();
        favourites.refresh();
        // 10 kept rows plus the new one make 11. The new row gets ID 21, not the freed 20, so the
        // key counter survives compaction.
        QCOMPARE(favourites.recordCount(), 11);
        fixture::RawDb db(file());
        QCOMPARE(db.value(u"PRAGMA integrity_check"_s), QVariant(u"ok"_s));
        QCOMPARE(db.value(u"SELECT group_concat(ID) FROM favorites"_s),
                 QVariant(u"1,3,5,7,9,11,13,15,17,19,21"_s));
    }
};

QTEST_GUILESS_MAIN(TestCompaction)
#include "tst_compaction.moc"
