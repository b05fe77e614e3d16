#include "builder.h"
#include "sourcefolder.h"
#include "storereading.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The full-size base against the counts that the program's read-me states.
class FullBaseTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString recipes() const { return m_temp.filePath(u"target/Data/kitchen_recepies.rec"_s); }

private slots:
    void initTestCase()
    {
        writeSourceFolder(m_temp.filePath(u"source"_s));
        databuilder::build({m_temp.filePath(u"source"_s), m_temp.filePath(u"target"_s), true});
    }

    void countsPerCategory_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("count");
        const std::pair<const char16_t *, int> general[] = {
            {u"Сезонна Кухня - Пролет", 91},
            {u"Сезонна Кухня - Лято", 113},
            {u"Сезонна Кухня - Есен", 140},
            {u"Сезонна Кухня - Зима", 131},
            {u"Бърза Кухня - Закуски", 135},
            {u"Бърза Кухня - Предястия", 87},
            {u"Бърза Кухня - Супи", 69},
            {u"Бърза Кухня - Ястия", 132},
            {u"Бърза Кухня - Десерти", 123},
            {u"Сладкарска Кухня - Торти,Кексове,Рула", 103},
            {u"Сладкарска Кухня - Сладкиши", 144},
            {u"Сладкарска Кухня - Постни сладки", 54},
            {u"Сладкарска Кухня - Дребни сладки", 121},
            {u"Мъже в кухнята - Супи", 34},
            {u"Мъже в кухнята - предястия и салати", 57},
            {u"Мъже в кухнята - Ястия", 102},
            {u"Мъже в кухнята - Десерти", 13},
            {u"Ловно-Рибарска кухня - Ловна", 174},
            {u"Ловно-Рибарска кухня - Рибарска", 83},
            {u"Празнична Кухня", 100},
            {u"Кухня под налягане", 75},
            {u"Грил кухня", 66},
            {u"Коктейли и Болета", 77},
        };
        for (const auto &[category, count] : general)
            QTest::newRow(QString::fromUtf16(category).toUtf8().constData())
                << u"kitchen"_s << QString::fromUtf16(category) << count;
        const std::pair<const char16_t *, int> world[] = {
            {u"Австрия", 56},   {u"Германия", 23},   {u"Америка", 8},    {u"Гърция", 51},
            {u"Англия", 70},    {u"Дания", 32},      {u"Африка", 3},     {u"Индия", 54},
            {u"Белгия", 17},    {u"Испания", 116},   {u"Италия", 140},   {u"Китай", 68},
            {u"Корея", 1},      {u"Мексико", 12},    {u"Норвегия", 13},  {u"Чехия и Словакия", 106},
            {u"Полша", 21},     {u"Португалия", 15}, {u"Румъния", 16},   {u"Русия и Украйна", 96},
            {u"Тайланд", 4},    {u"Турция", 12},     {u"Унгария", 87},   {u"Финландия", 4},
            {u"Франция", 231},  {u"Холандия", 28},   {u"Швейцария", 54}, {u"Швеция", 72},
            {u"Югославия", 32}, {u"Япония", 12},
        };
        for (const auto &[country, count] : world) {
            const QString category = u"Международна Кухня - "_s + QString::fromUtf16(country);
            QTest::newRow(category.toUtf8().constData()) << u"nationals"_s << category << count;
        }
    }

    void countsPerCategory()
    {
        QFETCH(QString, table);
        QFETCH(QString, category);
        QFETCH(int, count);
        const QString sql =
            u"SELECT count(*), count(DISTINCT Name), max(length(Name)), min(length(Products)), "
            "min(length(Burn)) FROM %1 WHERE Kuhnia = ?"_s.arg(table);
        const QVariantList row = queryRows(recipes(), sql, {category}).value(0);
        QCOMPARE(row.at(0).toInt(), count);
        QCOMPARE(row.at(1).toInt(), count); // names unique within the category
        QVERIFY(row.at(2).toInt() <= 50);
        QVERIFY(row.at(3).toInt() > 40);  // a few product lines at least
        QVERIFY(row.at(4).toInt() > 100); // a method of several steps
    }

    void tablesHoldOnlyThoseCategories()
    {
        QCOMPARE(queryRows(recipes(), u"SELECT count(*) FROM kitchen"_s).value(0).value(0).toInt(), 2224);
        QCOMPARE(queryRows(recipes(), u"SELECT count(*) FROM nationals"_s).value(0).value(0).toInt(), 1454);
    }

    void everyThirdRowHasAPicture()
    {
        qsizetype index = 0;
        for (const QString &table : {u"kitchen"_s, u"nationals"_s}) {
            const QList<QVariantList> rows = queryRows(
                recipes(), u"SELECT length(Pictures), Pictures IS NULL FROM %1 ORDER BY ID"_s.arg(table));
            for (const QVariantList &row : rows) {
                const bool expected = index % 3 == 2;
                QCOMPARE(!row.at(1).toBool(), expected);
                if (expected)
                    QVERIFY2(
                        row.at(0).toInt() >= 30 * 1024 && row.at(0).toInt() <= 80 * 1024,
                        qPrintable(u"row %1 of %2: %3 bytes"_s.arg(index).arg(table).arg(row.at(0).toInt())));
                ++index;
            }
        }
        QCOMPARE(index, 3678);
        const QByteArray last =
            queryRows(recipes(),
                      u"SELECT Pictures FROM nationals WHERE Pictures IS NOT NULL ORDER BY ID DESC LIMIT 1"_s)
                .value(0)
                .value(0)
                .toByteArray();
        QCOMPARE(readJpegHeader(last).components, 3);
    }

    void mostRowsHaveCaloriesAndPortions()
    {
        const QVariantList row =
            queryRows(recipes(), u"SELECT count(*), count(Kalorii), count(Porcii) FROM kitchen"_s).value(0);
        QVERIFY(row.at(1).toInt() > row.at(0).toInt() * 3 / 4);
        QVERIFY(row.at(2).toInt() > row.at(0).toInt() * 3 / 4);
    }
};

QTEST_GUILESS_MAIN(FullBaseTest)
#include "tst_fullbase.moc"
