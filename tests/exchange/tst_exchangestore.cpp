#include "fixture.h"

#include "builder.h"
#include "exchange/recipefile.h"
#include "exchange/storeexchange.h"
#include "store/connection.h"
#include "store/names.h"
#include "text/error.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString table = store::names::myRecipes;

exchange::Recipe recipe(const QString &name, const QString &source = u"r.mmf:1"_s)
{
    return {name, u"1 яйце"_s, u"1. Сварете."_s, u"80"_s, u"1"_s, u"Закуски"_s, {}, source};
}

// The columns that an import writes, in stored order.
QList<QList<QVariant>> rowsOf(const QString &file, const QString &tableName = table)
{
    return fixture::RawDb(file).rows(
        u"SELECT Name, Products, Burn, Kalorii, Porcii, Pictures, Kuhnia FROM \"%1\" ORDER BY ID"_s.arg(
            tableName));
}

} // namespace

class ExchangeStoreTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_demo;
    std::unique_ptr<fixture::WorkFolder> m_folder;
    QString m_file;

    store::Connection connect() const { return store::Connection(exchange::connectionStringFor(m_file)); }

private slots:
    void initTestCase() { databuilder::build({QStringLiteral(COOKBOOK_DATA_SOURCE), m_demo.path(), false}); }

    void init()
    {
        m_folder = std::make_unique<fixture::WorkFolder>();
        m_file = m_folder->path(u"my; \"recipes\".rec"_s);
        fixture::createRecipeTable(m_file, table);
        fixture::insertRecipe(m_file, table, {u"Боб"_s, u"боб"_s, u"1. Сварете боба."_s});
    }

    void addsNewRecipesAndSkipsTakenNames()
    {
        exchange::Recipe withPicture =
            recipe(u"Таратор с много краставици, копър, орехи и чесън по бабина рецепта"_s);
        withPicture.kalorii = QString(60, u'к');
        withPicture.porcii = QString();
        withPicture.picture = fixture::jpegBytes();
        exchange::Recipe empty = recipe(u"Празна"_s);
        empty.products = QString();
        empty.burn = QString();
        store::Connection connection = connect();
        const exchange::ImportReport report = exchange::importRecipes(
            connection, table,
            {withPicture, recipe(u"Боб"_s, u"a.mmf:7"_s), recipe(u"  "_s, u"a.mmf:20"_s), empty,
             recipe(u"Празна"_s, u"b.json:1"_s)});

        QCOMPARE(report.added, 2);
        QCOMPARE(exchange::importSummary(report), u"Внесени: 2, пропуснати: 3\n"
                                                  u"Боб (a.mmf:7): вече има рецепта с това име\n"
                                                  u"   (a.mmf:20): рецептата няма име\n"
                                                  u"Празна (b.json:1): вече има рецепта с това име"_s);
        const QList<QList<QVariant>> rows = rowsOf(m_file);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(2), QVariant(u"1. Сварете боба."_s)); // the taken name is not written over
        QCOMPARE(rows.at(1),
                 (QList<QVariant>{withPicture.name.left(50), u"1 яйце"_s, u"1. Сварете."_s, QString(50, u'к'),
                                  QVariant(), fixture::jpegBytes(), QVariant()}));
        QCOMPARE(rows.at(2),
                 (QList<QVariant>{u"Празна"_s, u""_s, u""_s, u"80"_s, u"1"_s, QVariant(), QVariant()}));
    }

    void addsNothingWhenAnyWriteFails()
    {
        // Another program's rule refuses one row: the rows before it must go too.
        fixture::RawDb(m_file).exec(u"CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" WHEN NEW.Name = 'Лоша' "
                                    u"BEGIN SELECT RAISE(ABORT, 'refused by a rule'); END"_s.arg(table));
        store::Connection connection = connect();
        try {
            exchange::importRecipes(connection, table, {recipe(u"Добра"_s), recipe(u"Лоша"_s)});
            QFAIL("no error");
        } catch (const text::Error &e) {
            // The store's words, naming the file.
            QVERIFY(e.message().contains(u"refused by a rule"_s));
            QVERIFY(e.message().contains(connection.path()));
        }
        QCOMPARE(rowsOf(m_file).size(), 1);
        // The connection is usable again: the failed transaction is gone.
        QCOMPARE(exchange::importRecipes(connection, table, {recipe(u"Добра"_s)}).added, 1);
    }

    void addsNothingWhenStopped()
    {
        store::Connection connection = connect();
        QList<qsizetype> seen;
        const auto stopAtSecond = [&](qsizetype done, qsizetype total) {
            seen << done;
            return !(done == 2 && total == 3);
        };
        const exchange::ImportReport report = exchange::importRecipes(
            connection, table, {recipe(u"А"_s), recipe(u"Б"_s), recipe(u"В"_s)}, stopAtSecond);
        QVERIFY(report.cancelled);
        QCOMPARE(report.added, 0);
        QCOMPARE(seen, (QList<qsizetype>{0, 1, 2}));
        QCOMPARE(rowsOf(m_file).size(), 1);
    }

    void failsOnAMissingTableOrDatabase()
    {
        store::Connection connection = connect();
        try {
            exchange::importRecipes(connection, u"kitchen"_s, {recipe(u"А"_s)});
            QFAIL("no error");
        } catch (const text::Error &e) {
            QVERIFY2(e.message().contains(u"'kitchen'"_s), qPrintable(e.message()));
        }
        try {
            store::Connection missing(exchange::connectionStringFor(m_folder->path(u"none.rec"_s)));
            QFAIL("no error");
        } catch (const text::Error &e) {
            QVERIFY2(e.message().contains(u"none.rec"_s), qPrintable(e.message()));
        }
    }

    void readsRowsByName()
    {
        fixture::insertRecipe(m_file, table, {u"Супа"_s});
        fixture::insertRecipe(m_file, table, {u"Боб"_s, u"друг боб"_s});
        store::Connection connection = connect();
        QCOMPARE(exchange::readRecipeRows(connection, table).size(), 3);
        const QList<exchange::Recipe> named =
            exchange::readRecipeRows(connection, table, {u"Супа"_s, u"Боб"_s});
        QCOMPARE(named.size(), 3);
        QCOMPARE(named.at(0).name, u"Супа"_s);
        QCOMPARE(named.at(2).products, u"друг боб"_s);
        QVERIFY_THROWS_EXCEPTION(text::Error, exchange::readRecipeRows(connection, table, {u"Няма"_s}));
    }

    // The demo recipes, written to each format and imported into an empty table, come back with
    // every column the same (pictures only travel in JSON-LD).
    void roundTripsTheDemoRecipes_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("keepsPictures");
        QTest::newRow("MealMaster") << u"demo.mmf"_s << false;
        QTest::newRow("JSON-LD") << u"demo.json"_s << true;
    }
    void roundTripsTheDemoRecipes()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, keepsPictures);
        const QString demo = m_demo.filePath(u"Data/kitchen_recepies.rec"_s);
        QList<QList<QVariant>> expected;
        QList<exchange::Recipe> recipes;
        for (const QString &demoTable : {store::names::kitchen, store::names::nationals}) {
            expected << rowsOf(demo, demoTable);
            store::Connection connection(exchange::connectionStringFor(demo));
            recipes << exchange::readRecipeRows(connection, demoTable);
        }
        QVERIFY(expected.size() > 300);
        exchange::writeRecipeFile(m_folder->path(fileName), recipes);

        fixture::RawDb(m_file).exec(u"DELETE FROM \"%1\""_s.arg(table));
        store::Connection connection = connect();
        const exchange::ImportReport report =
            exchange::importRecipes(connection, table, exchange::readRecipeFile(m_folder->path(fileName)));
        QCOMPARE(report.added, expected.size());
        const QList<QList<QVariant>> rows = rowsOf(m_file);
        QCOMPARE(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QList<QVariant> want = expected.at(i);
            want[6] = QVariant(); // an imported recipe belongs to no cuisine
            if (!keepsPictures)
                want[5] = QVariant();
            QCOMPARE(rows.at(i), want);
        }
    }
};

QTEST_GUILESS_MAIN(ExchangeStoreTest)
#include "tst_exchangestore.moc"
