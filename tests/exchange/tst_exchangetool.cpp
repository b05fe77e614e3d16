#include "fixture.h"

#include "store/names.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString table = store::names::myRecipes;

const QByteArray goodFile = "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                            "      Title: Боб чорба\n"
                            "      Yield: 4\n"
                            "    500 g  боб\n\n"
                            "  Сварете боба.\n"
                            "MMMMM\n";
// The second recipe is never closed.
const QByteArray brokenFile = "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              "      Title: Таратор\n"
                              "MMMMM\n"
                              "\n"
                              "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              "      Title: Мусака\n"
                              "      1 kg картофи\n";

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class ExchangeToolTest final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<fixture::WorkFolder> m_folder;

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(m_folder->path());
        process.start(QStringLiteral(COOKBOOK_EXCHANGE_TOOL), arguments);
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_folder->path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    qint64 rowCount() const
    {
        return fixture::RawDb(m_folder->path(u"my.rec"_s))
            .value(u"SELECT count(*) FROM \"%1\""_s.arg(table))
            .toLongLong();
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<fixture::WorkFolder>();
        QVERIFY(QDir(m_folder->path()).mkdir(u"Data"_s));
        fixture::createRecipeTable(m_folder->path(u"my.rec"_s), table);
        fixture::createRecipeTable(m_folder->path(u"my.rec"_s), u"other"_s);
        write(u"good.mmf"_s, goodFile);
        write(u"broken.mmf"_s, brokenFile);
        write(u"page.html"_s, "<html><script type=\"application/ld+json\">{\"@type\": \"Recipe\", \"name\": "
                              "\"Кебапчета\", \"recipeIngredient\": [\"1 кг кайма\"]}</script></html>");
    }

    void answersEachCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // the start of standard output
        QTest::addColumn<QString>("message"); // a part of standard error
        QTest::addColumn<qint64>("rows");     // in the table afterwards

        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"Употреба:"_s << QString() << qint64(0);
        QTest::newRow("no command") << QStringList() << 2 << QString() << u"import или export"_s << qint64(0);
        QTest::newRow("unknown command")
            << QStringList{u"convert"_s} << 2 << QString() << u"„convert“"_s << qint64(0);
        QTest::newRow("import without a database")
            << QStringList{u"import"_s, u"good.mmf"_s} << 2 << QString() << u"--into"_s << qint64(0);
        QTest::newRow("unknown encoding")
            << QStringList{u"import"_s, u"good.mmf"_s, u"--into"_s, u"my.rec"_s, u"--encoding"_s, u"latin1"_s}
            << 2 << QString() << u"„latin1“"_s << qint64(0);
        QTest::newRow("export to an unknown format")
            << QStringList{u"export"_s, u"my.rec"_s, u"--table"_s, table, u"--to"_s, u"out.pdf"_s} << 2
            << QString() << u"out.pdf"_s << qint64(0);
        QTest::newRow("import of two files and a page into another table")
            << QStringList{u"import"_s, u"good.mmf"_s, u"page.html"_s, u"--into"_s,
                           u"my.rec"_s, u"--table"_s,  u"other"_s}
            << 0 << u"Внесени: 2, пропуснати: 0"_s << QString() << qint64(0);
        QTest::newRow("import with a broken file after a good one adds nothing")
            << QStringList{u"import"_s, u"good.mmf"_s, u"broken.mmf"_s, u"--into"_s, u"my.rec"_s} << 1
            << QString() << u"broken.mmf:5: "_s << qint64(0);
        QTest::newRow("import of a missing file")
            << QStringList{u"import"_s, u"none.mmf"_s, u"--into"_s, u"my.rec"_s} << 1 << QString()
            << u"none.mmf"_s << qint64(0);
        QTest::newRow("import into a missing database")
            << QStringList{u"import"_s, u"good.mmf"_s, u"--into"_s, u"none.rec"_s} << 1 << QString()
            << u"none.rec"_s << qint64(0);
        QTest::newRow("import of a folder") << QStringList{u"import"_s, u"Data"_s, u"--into"_s, u"my.rec"_s}
                                            << 1 << QString() << u"/Data"_s << qint64(0);
        QTest::newRow("import twice skips the taken name")
            << QStringList{u"import"_s, u"good.mmf"_s, u"good.mmf"_s, u"--into"_s, u"my.rec"_s} << 0
            << u"Внесени: 1, пропуснати: 1\nБоб чорба (good.mmf:1): вече има рецепта с това име"_s
            << QString() << qint64(1);
        QTest::newRow("export of a name that is not there")
            << QStringList{u"export"_s, u"my.rec"_s, u"--table"_s, table,
                           u"--name"_s, u"Няма"_s,   u"--to"_s,    u"o.json"_s}
            << 1 << QString() << u"„Няма“"_s << qint64(0);
    }
    void answersEachCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, message);
        QFETCH(qint64, rows);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.startsWith(output), qPrintable(result.out));
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(result.err.isEmpty(), exitCode == 0);
        QCOMPARE(rowCount(), rows);
    }

    void exportsWhatItImportsBack_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("MealMaster") << u"out.mmf"_s;
        QTest::newRow("JSON-LD") << u"out.json"_s;
    }
    void exportsWhatItImportsBack()
    {
        QFETCH(QString, file);
        fixture::insertRecipe(
            m_folder->path(u"my.rec"_s), table,
            {u"Снимка"_s, u"1 кг\nсол"_s, u"1. Едно.\n2. Две."_s, u"100"_s, {}, fixture::jpegBytes()});
        QCOMPARE(run({u"import"_s, u"good.mmf"_s, u"page.html"_s, u"--into"_s, u"my.rec"_s}).exitCode, 0);
        const Run exported = run({u"export"_s, u"my.rec"_s, u"--table"_s, table, u"--name"_s, u"Снимка"_s,
                                  u"Кебапчета"_s, u"--name"_s, u"Боб чорба"_s, u"--to"_s, file});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.out, u"Изнесени: 3\n"_s);
        QCOMPARE(run({u"import"_s, file, u"--into"_s, u"my.rec"_s, u"--table"_s, u"other"_s}).exitCode, 0);

        fixture::RawDb db(m_folder->path(u"my.rec"_s));
        const QString columns = file.endsWith(u".json"_s)
                                    ? u"Name, Products, Burn, Kalorii, Porcii, Pictures"_s
                                    : u"Name, Products, Burn, Kalorii, Porcii"_s;
        QCOMPARE(db.rows(u"SELECT %1 FROM \"other\" ORDER BY Name"_s.arg(columns)),
                 db.rows(u"SELECT %1 FROM \"%2\" ORDER BY Name"_s.arg(columns, table)));
    }
};

QTEST_GUILESS_MAIN(ExchangeToolTest)
#include "tst_exchangetool.moc"
