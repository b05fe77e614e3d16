#include "builder.h"
#include "diagnostics.h"
#include "picture/dishpicture.h"
#include "sourcefolder.h"
#include "storereading.h"
#include "text/cp1251.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int minPicture = 20 * 1024;
constexpr int maxPicture = 80 * 1024;

const QStringList recipeColumns = {u"ID INTEGER"_s,   u"Name TEXT"_s,   u"Products TEXT"_s, u"Burn TEXT"_s,
                                   u"Kalorii TEXT"_s, u"Porcii TEXT"_s, u"Pictures BLOB"_s, u"Kuhnia TEXT"_s};

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    const QDir root(dir);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        for (const QString &name : QDir(root.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
            files.append(folder + u'/' + name);
    }
    return files;
}

void verifyPicture(const QVariant &value)
{
    const QByteArray bytes = value.toByteArray();
    QVERIFY2(bytes.size() >= minPicture && bytes.size() <= maxPicture,
             QByteArray::number(bytes.size()).constData());
    const JpegHeader header = readJpegHeader(bytes);
    QVERIFY(header.width >= 320 && header.width <= 400);
    QVERIFY(header.height >= 240 && header.height <= 300);
    QCOMPARE(header.components, 3);
    QVERIFY(!header.progressive);
}

} // namespace

class DataBuilderTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString source() const { return m_temp.filePath(u"source"_s); }
    QString target() const { return m_temp.filePath(u"target"_s); }
    QString data(const QString &file) const { return target() + u"/Data/"_s + file; }
    QString advice(const QString &file) const { return target() + u"/Favour Advice/"_s + file; }
    void build(const QMap<QString, QByteArray> &changes = {})
    {
        writeSourceFolder(source(), changes);
        databuilder::build({source(), target(), false});
    }

private slots:
    void init()
    {
        QDir(source()).removeRecursively();
        QDir(target()).removeRecursively();
    }

    void writesRecipeTablesInSourceOrder()
    {
        build({{u"kitchen/b.txt"_s,
                "Kuhnia: Грил кухня\n== Кебапчета\n-- Продукти\nкайма\n-- Приготвяне\nИзпечете.\n"},
               {u"kitchen/a.txt"_s, "# the cook's notes\n"
                                    "Kuhnia: Бърза Кухня - Закуски\n"
                                    "\n"
                                    "== Омлет с кашкавал\n"
                                    "Порции: 2\n"
                                    "Калории: 320 ккал\n"
                                    "Снимка: omelette #f2c744 #d2402b\n"
                                    "-- Продукти\n"
                                    "4 яйца\n"
                                    "\n"
                                    "100 г кашкавал   \n"
                                    "-- Приготвяне\n"
                                    "\n"
                                    "1. Разбийте яйцата.\n"
                                    "\n"
                                    "2. Изпържете.\n"
                                    "\n"
                                    "# next: a sweet one\n"
                                    "== Попара с мед\r\n"
                                    "-- Приготвяне\r\n"
                                    "Залейте с мляко.\r\n"
                                    "-- Продукти\r\n"
                                    "хляб\r\n"}});
        const QString file = data(u"kitchen_recepies.rec"_s);
        for (const QString &table : {u"kitchen"_s, u"nationals"_s})
            QCOMPARE(columnsOf(file, table), recipeColumns);
        QCOMPARE(columnsOf(data(u"kitchen_favorites.rec"_s), u"favorites"_s), recipeColumns);
        QCOMPARE(columnsOf(data(u"kitchen_goshtavnik.rec"_s), u"Моите Рецепти"_s), recipeColumns);
        QVERIFY(queryRows(data(u"kitchen_favorites.rec"_s), u"SELECT * FROM favorites"_s).isEmpty());
        QVERIFY(queryRows(data(u"kitchen_goshtavnik.rec"_s), u"SELECT * FROM \"Моите Рецепти\""_s).isEmpty());
        QCOMPARE(queryRows(file, u"PRAGMA journal_mode"_s).value(0).value(0).toString(), u"delete"_s);

        const QList<QVariantList> rows = queryRows(
            file, u"SELECT ID, Name, Products, Burn, Kalorii, Porcii, Kuhnia FROM kitchen ORDER BY ID"_s);
        // Files in name order (a.txt, b.txt, burza-zakuski.txt), recipes in file order.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), (QVariantList{1, u"Омлет с кашкавал"_s, u"4 яйца\n\n100 г кашкавал"_s,
                                           u"1. Разбийте яйцата.\n\n2. Изпържете."_s, u"320 ккал"_s, u"2"_s,
                                           u"Бърза Кухня - Закуски"_s}));
        QCOMPARE(rows.at(1), (QVariantList{2, u"Попара с мед"_s, u"хляб"_s, u"Залейте с мляко."_s, QVariant(),
                                           QVariant(), u"Бърза Кухня - Закуски"_s}));
        QCOMPARE(rows.at(2).at(1), u"Кебапчета"_s);
        QCOMPARE(rows.at(3).at(1), u"Попара"_s);

        const QList<QVariantList> pictures = queryRows(file, u"SELECT Pictures FROM kitchen ORDER BY ID"_s);
        verifyPicture(pictures.at(0).at(0));
        QVERIFY(!pictures.at(1).at(0).isValid());
        QCOMPARE(queryRows(file, u"SELECT Name, Kuhnia FROM nationals"_s),
                 (QList<QVariantList>{{u"Виенски шницел"_s, u"Международна Кухня - Австрия"_s}}));
    }

    void writesEncyclopaedia()
    {
        build({{u"enc/spice.txt"_s, "# spices\n"
                                    "== Босилек\n"
                                    "Снимка: spice-leaves #3d8a2f\n"
                                    "Латинско: Ocimum basilicum\n"
                                    "Едногодишно растение,\n"
                                    "дошло от Индия.\n"
                                    "\n"
                                    "\n"
                                    "Употреба:\n"
                                    "- в салати\n"
                                    "- в сосове\n"
                                    "== Чубрица\n"
                                    "Любимата подправка на българина.\n"}});
        const QString file = data(u"kitchen_enc.rec"_s);
        const QStringList columns = {u"ID INTEGER"_s, u"Name TEXT"_s, u"LatinName TEXT"_s,
                                     u"Obiasnenie TEXT"_s, u"Graphics BLOB"_s};
        QCOMPARE(columnsOf(file, u"spice"_s), columns);
        QCOMPARE(columnsOf(file, u"fish"_s), columns);
        const QList<QVariantList> rows =
            queryRows(file, u"SELECT Name, LatinName, Obiasnenie, Graphics FROM spice ORDER BY ID"_s);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(
            rows.at(0).mid(0, 3),
            (QVariantList{u"Босилек"_s, u"Ocimum basilicum"_s,
                          u"Едногодишно растение, дошло от Индия.\n\nУпотреба:\n- в салати\n- в сосове"_s}));
        verifyPicture(rows.at(0).at(3));
        QCOMPARE(rows.at(1),
                 (QVariantList{u"Чубрица"_s, QVariant(), u"Любимата подправка на българина."_s, QVariant()}));
    }

    void writesAdviceTables()
    {
        build({{u"advice/merki.tsv"_s, "Вид на продуктите\t1 чаена чашка/гр\t1 кафена чашка/гр\t1 супена "
                                       "лъжица/гр\t1 чаена лъжица/гр\n"
                                       "Брашно\t140\t70\t25\t10\n"
                                       "\n"
                                       "Захар\t200\t100\t\t10\n"},
               {u"advice/merki-info.txt"_s, "Мерките са\nприблизителни.\n"}});
        const QString merki = advice(u"merki.fad"_s);
        QCOMPARE(columnsOf(merki, u"merki"_s),
                 (QStringList{u"ID INTEGER"_s, u"Вид на продуктите TEXT"_s, u"1 чаена чашка/гр TEXT"_s,
                              u"1 кафена чашка/гр TEXT"_s, u"1 супена лъжица/гр TEXT"_s,
                              u"1 чаена лъжица/гр TEXT"_s, u"Инфо TEXT"_s}));
        QCOMPARE(queryRows(merki, u"SELECT * FROM merki ORDER BY ID"_s),
                 (QList<QVariantList>{
                     {1, u"Брашно"_s, u"140"_s, u"70"_s, u"25"_s, u"10"_s, u"Мерките са приблизителни."_s},
                     {2, u"Захар"_s, u"200"_s, u"100"_s, QVariant(), u"10"_s, QVariant()}}));
        QCOMPARE(
            columnsOf(advice(u"energy.fad"_s), u"energy"_s),
            (QStringList{u"ID INTEGER"_s, u"Продукти/100 грама TEXT"_s, u"Белтъчини/гр TEXT"_s,
                         u"Мазнини/гр TEXT"_s, u"Въглехидрати/гр TEXT"_s, u"Килокалории (ккал) TEXT"_s}));
        QCOMPARE(queryRows(advice(u"energy.fad"_s), u"SELECT * FROM energy"_s),
                 (QList<QVariantList>{{1, u"Ябълка"_s, u"0.3"_s, u"0.2"_s, u"13.8"_s, u"52"_s}}));
        QCOMPARE(columnsOf(advice(u"dpm.fad"_s), u"dpm"_s),
                 (QStringList{u"ID INTEGER"_s, u"Продукти TEXT"_s, u"Мерки TEXT"_s, u"Грамаж TEXT"_s}));
        QCOMPARE(queryRows(advice(u"dpm.fad"_s), u"SELECT * FROM dpm"_s),
                 (QList<QVariantList>{{1, u"Яйце"_s, u"1 брой"_s, u"55 г"_s}}));
    }

    void writesAdviceTexts_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("text");      // as any RTF reader shows it, and as the plain file holds it
        QTest::addColumn<QString>("bold");      // the bold runs of the RTF, each followed by "|"
        QTest::addColumn<QString>("plainOnly"); // where the plain file differs: its stand-ins

        QTest::newRow("headings and paragraphs")
            << QByteArray(
                   "# Зимнина\n\nБуркани се стерилизират.\nКапачките също.\n\n\n## Лютеница\nПечени чушки.\n")
            << u"Зимнина\n\nБуркани се стерилизират.\nКапачките също.\n\nЛютеница\nПечени чушки.\n"_s
            << u"Зимнина|Лютеница|"_s << QString();
        QTest::newRow("bold inside a line")
            << QByteArray("Солете **месото** в края, а **боба** накрая.\n")
            << u"Солете месото в края, а боба накрая.\n"_s << u"месото|боба|"_s << QString();
        QTest::newRow("a lone marker is text")
            << QByteArray("2 ** 3 е степен\n") << u"2 ** 3 е степен\n"_s << QString() << QString();
        QTest::newRow("braces, backslash, quotes and a tab")
            << QByteArray("{скоби} и \\ „кавички“ –\tтире\n") << u"{скоби} и \\ „кавички“ –\tтире\n"_s
            << QString() << QString();
        QTest::newRow("characters outside windows-1251")
            << QByteArray("≈ 150 г\n") << u"≈ 150 г\n"_s << QString() << u"~ 150 г\n"_s;
    }

    void writesAdviceTexts()
    {
        QFETCH(QByteArray, markup);
        QFETCH(QString, text);
        QFETCH(QString, bold);
        QFETCH(QString, plainOnly);
        build({{u"advice/ktt.md"_s, markup}, {u"advice/sndm.md"_s, markup}});

        const QByteArray rtf = fileBytes(advice(u"ktt.txt"_s));
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
        QVERIFY(rtf.contains("\\fcharset204"));
        QVERIFY(std::ranges::all_of(rtf, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
        const RtfText read = readRtf(rtf);
        QCOMPARE(read.text, text);
        QCOMPARE(read.bold, bold);

        const QByteArray plain = fileBytes(advice(u"sndm.txt"_s));
        QString expected = plainOnly.isEmpty() ? text : plainOnly;
        QCOMPARE(text::cp1251::decode(plain), expected.replace(u"\n"_s, u"\r\n"_s));
    }

    void rejectsInvalidContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content"); // null: the file is missing
        QTest::addColumn<QString>("message");

        const QByteArray tail = "-- Продукти\nх\n-- Приготвяне\nх\n";
        QTest::newRow("unknown category")
            << u"kitchen/x.txt"_s << QByteArray("Kuhnia: Бърза кухня - Закуски\n")
            << u"kitchen/x.txt:1: \"Бърза кухня - Закуски\" is not a category"_s;
        QTest::newRow("world value in the general kitchen")
            << u"kitchen/x.txt"_s << QByteArray("\nKuhnia: Международна Кухня - Австрия\n")
            << u"kitchen/x.txt:2: \"Международна Кухня - Австрия\" is a world-cuisine value"_s;
        QTest::newRow("general value among the countries")
            << u"nationals/x.txt"_s << QByteArray("Kuhnia: Грил кухня\n")
            << u"nationals/x.txt:1: \"Грил кухня\" is not \"Международна Кухня - \" followed by a country"_s;
        QTest::newRow("no category line") << u"kitchen/x.txt"_s << QByteArray("== Супа\n" + tail)
                                          << u"kitchen/x.txt:1: the file must start with \"Kuhnia: \""_s;
        QTest::newRow("name over 50 characters")
            << u"kitchen/x.txt"_s
            << QByteArray("Kuhnia: Грил кухня\n== " + QByteArray("Кебапче").repeated(8) + "\n" + tail)
            << u"kitchen/x.txt:2: the name \"Кебапче"_s;
        QTest::newRow("duplicate name in a category")
            << u"kitchen/zakuski.txt"_s << QByteArray("Kuhnia: Бърза Кухня - Закуски\n\n\n== Попара\n" + tail)
            << u"kitchen/zakuski.txt:4: the name \"Попара\" is already used in this category at "
               "kitchen/burza-zakuski.txt:3"_s;
        QTest::newRow("missing section")
            << u"kitchen/x.txt"_s << QByteArray("Kuhnia: Грил кухня\n== Кебапчета\n-- Продукти\nкайма\n")
            << u"kitchen/x.txt:2: the recipe \"Кебапчета\" has no section \"-- Приготвяне\""_s;
        QTest::newRow("unknown section")
            << u"kitchen/x.txt"_s << QByteArray("Kuhnia: Грил кухня\n== Кебапчета\n-- Съвет\nх\n" + tail)
            << u"kitchen/x.txt:3: unknown section \"Съвет\""_s;
        QTest::newRow("stray line before the sections")
            << u"kitchen/x.txt"_s << QByteArray("Kuhnia: Грил кухня\n== Кебапчета\nВкусно!\n" + tail)
            << u"kitchen/x.txt:3: unexpected line \"Вкусно!\""_s;
        QTest::newRow("unknown picture kind")
            << u"kitchen/x.txt"_s
            << QByteArray("Kuhnia: Грил кухня\n== Кебапчета\nСнимка: kebab #aa3300\n" + tail)
            << u"kitchen/x.txt:3: unknown picture kind \"kebab\""_s;
        QTest::newRow("bad picture colour")
            << u"enc/fish.txt"_s << QByteArray("== Шаран\nСнимка: fish-whole #12345\nРиба.\n")
            << u"enc/fish.txt:2: \"#12345\" is not a colour"_s;
        QTest::newRow("entry without explanation")
            << u"enc/spice.txt"_s << QByteArray("== Кимион\nЛатинско: Cuminum cyminum\n")
            << u"enc/spice.txt:1: the entry \"Кимион\" has no explanation"_s;
        QTest::newRow("table row with a missing cell")
            << u"advice/dpm.tsv"_s << QByteArray("Продукти\tМерки\tГрамаж\nЯйце\t1 брой\n")
            << u"advice/dpm.tsv:2: 2 cells where the table has 3 columns"_s;
        QTest::newRow("table with other column names")
            << u"advice/dpm.tsv"_s << QByteArray("Продукт\tМярка\tГрамаж\n")
            << u"advice/dpm.tsv:1: the first line must name the columns"_s;
        QTest::newRow("missing advice text")
            << u"advice/znr.md"_s << QByteArray() << u"advice/znr.md: the file is missing"_s;
    }

    void rejectsInvalidContent()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        writeSourceFolder(source(), {{path, content}});
        try {
            databuilder::build({source(), target(), false});
            QFAIL("the build went through");
        } catch (const databuilder::BuildError &error) {
            const QString all = error.messages().join(u'\n');
            QVERIFY2(all.contains(message), qPrintable(all));
        }
        QVERIFY(!QDir(target()).exists());
    }

    void failedRunKeepsEarlierFiles()
    {
        build();
        const QStringList before = filesUnder(target());
        const QByteArray recipes = fileBytes(data(u"kitchen_recepies.rec"_s));
        writeSourceFolder(source(), {{u"kitchen/x.txt"_s, "Kuhnia: нищо\n"}});
        QVERIFY_THROWS_EXCEPTION(databuilder::BuildError, databuilder::build({source(), target(), false}));
        QCOMPARE(filesUnder(target()), before);
        QCOMPARE(fileBytes(data(u"kitchen_recepies.rec"_s)), recipes);
    }

    void replacesExistingFilesWhole()
    {
        QDir(target()).mkpath(u"Data"_s);
        QDir(target()).mkpath(u"Favour Advice"_s);
        for (const QString &path : {data(u"kitchen_recepies.rec"_s), advice(u"ktt.txt"_s)}) {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray(100000, 'x'));
        }
        build();
        QCOMPARE(queryRows(data(u"kitchen_recepies.rec"_s), u"SELECT Name FROM nationals"_s).size(), 1);
        QVERIFY(fileBytes(advice(u"ktt.txt"_s)).startsWith("{\\rtf1"));
        // No temporary files are left beside the written ones.
        QStringList expected = {u"Data/kitchen_enc.rec"_s,        u"Data/kitchen_favorites.rec"_s,
                                u"Data/kitchen_goshtavnik.rec"_s, u"Data/kitchen_recepies.rec"_s,
                                u"Favour Advice/dpm.fad"_s,       u"Favour Advice/energy.fad"_s,
                                u"Favour Advice/merki.fad"_s};
        for (const char *name : {"kmg", "kns", "konservirane", "ktt", "mkt", "sndm", "znr", "zdp"})
            expected.append(u"Favour Advice/%1.txt"_s.arg(QLatin1StringView(name)));
        QStringList written = filesUnder(target());
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
    }

    void paintsEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : databuilder::picture::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }

    void paintsEveryKind()
    {
        QFETCH(QString, kind);
        const databuilder::PictureDescription description{kind, {}};
        const QByteArray picture =
            databuilder::picture::dishJpeg(description, u"Гювеч"_s, {minPicture, maxPicture});
        verifyPicture(picture);
        QCOMPARE(databuilder::picture::dishJpeg(description, u"Гювеч"_s, {minPicture, maxPicture}), picture);
        QVERIFY(databuilder::picture::dishJpeg(description, u"Гювеч по селски"_s, {minPicture, maxPicture}) !=
                picture);
    }

    void commandLine()
    {
        writeSourceFolder(source(), {{u"kitchen/x.txt"_s, "Kuhnia: нищо\n"}});
        QProcess tool;
        tool.start(QStringLiteral(COOKBOOK_DATA_TOOL), {u"--source"_s, source(), target()});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(u"kitchen/x.txt:1: \"нищо\""_s));
        QVERIFY(!QDir(target()).exists());

        QVERIFY(QDir(source()).remove(u"kitchen/x.txt"_s));
        tool.start(QStringLiteral(COOKBOOK_DATA_TOOL), {u"--source"_s, source(), target()});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(QFile::exists(data(u"kitchen_recepies.rec"_s)));
    }
};

QTEST_GUILESS_MAIN(DataBuilderTest)
#include "tst_databuilder.moc"
