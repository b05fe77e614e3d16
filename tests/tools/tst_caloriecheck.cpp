#include "contentcheck.h"
#include "duplicatecheck.h"
#include "ingredientparser.h"
#include "productcatalog.h"
#include "sourcefolder.h"
#include "tsvreader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A table as the builder reads it from a file of that text.
databuilder::AdviceTable table(const QByteArray &tsv)
{
    const QStringList lines = QString::fromUtf8(tsv).split(u'\n');
    databuilder::Diagnostics diagnostics;
    const databuilder::SourceFile file{u"advice/x.tsv"_s, lines};
    return databuilder::readAdviceTable(file, lines.constFirst().split(u'\t'), diagnostics);
}

// The advice tables of the calorie check's tests, small and with round numbers.
const QByteArray energyTsv =
    "Продукти/100 грама\tБелтъчини/гр\tМазнини/гр\tВъглехидрати/гр\tКилокалории (ккал)\n"
    "Брашно\t10\t1\t76\t360\n"
    "Мляко\t3\t3\t5\t60\n"
    "Олио\t0\t100\t0\t900\n"
    "Лук\t1\t0\t9\t40\n"
    "Ориз\t7\t1\t80\t360\n"
    "Домати\t1\t0\t4\t20\n"
    "Доматено пюре\t4\t1\t19\t80\n"
    "Яйце\t13\t10\t1\t140\n";
const QByteArray merkiTsv =
    "Вид на продуктите\t1 чаена чашка/гр\t1 кафена чашка/гр\t1 супена лъжица/гр\t1 чаена лъжица/гр\n"
    "Брашно, бяло\t130\t65\t10\t3\n"
    "Олио\t180\t90\t14\t5\n";
const QByteArray dpmTsv = "Продукти\tМерки\tГрамаж\n"
                          "Кромид лук\t1 глава средна\t≈ 100 г\n"
                          "Яйце\t1 брой средно\t≈ 50 г\n"
                          "Домат\t1 брой среден\t≈ 150 г\n";
const QByteArray productsTsv = "Продукт\tЕнергия\tМерки\tБройки\n"
                               "брашно\tБрашно\tБрашно, бяло\t\n"
                               "прясно мляко\tМляко\t\t\n"
                               "олио\tОлио\tОлио\t\n"
                               "лук\tЛук\t\tКромид лук\n"
                               "ориз\tОриз\t\t\n"
                               "домат*\tДомати\t\tДомат\n"
                               "доматено пюре\tДоматено пюре\t\t\n"
                               "яйц*\tЯйце\t\tЯйце\n"
                               "сол*\t0\t\t\n"
                               "черен пипер\t0\t\t\n"
                               "зърна\t0\t\t\n";

} // namespace

class CalorieCheckTest final : public QObject
{
    Q_OBJECT

private slots:
    void readsIngredientLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("amount"); // -1: no quantity
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("statedGrams"); // -1: none
        QTest::addColumn<QString>("words");

        QTest::newRow("grams") << u"500 г брашно"_s << 500.0 << u"г"_s << -1.0 << u"брашно"_s;
        QTest::newRow("kilograms, decimal comma")
            << u"1,5 кг свинско месо"_s << 1500.0 << u"г"_s << -1.0 << u"свинско месо"_s;
        QTest::newRow("litres") << u"1 л вода"_s << 1000.0 << u"мл"_s << -1.0 << u"вода"_s;
        QTest::newRow("glued unit") << u"500г захар"_s << 500.0 << u"г"_s << -1.0 << u"захар"_s;
        QTest::newRow("spoons, spaced") << u"2 с. л. олио"_s << 2.0 << u"с.л."_s << -1.0 << u"олио"_s;
        QTest::newRow("fraction") << u"1/2 ч.ч. ориз"_s << 0.5 << u"ч.ч."_s << -1.0 << u"ориз"_s;
        QTest::newRow("whole and fraction")
            << u"1 1/2 ч.ч. брашно"_s << 1.5 << u"ч.ч."_s << -1.0 << u"брашно"_s;
        QTest::newRow("vulgar fraction") << u"½ к.ч. олио"_s << 0.5 << u"к.ч."_s << -1.0 << u"олио"_s;
        QTest::newRow("range") << u"2-3 скилидки чесън"_s << 2.5 << u"скилидка"_s << -1.0 << u"чесън"_s;
        QTest::newRow("pieces and a note")
            << u"2 малки глави лук, нарязани"_s << 2.0 << u"глава"_s << -1.0 << u"лук"_s;
        QTest::newRow("count without unit") << u"3 яйца"_s << 3.0 << u"брой"_s << -1.0 << u"яйца"_s;
        QTest::newRow("weight in brackets")
            << u"4 пилешки филета (около 600 г)"_s << 4.0 << u"брой"_s << 600.0 << u"пилешки филета"_s;
        QTest::newRow("weight of each")
            << u"2 консерви риба тон (по 160 г)"_s << 2.0 << u"брой"_s << 320.0 << u"консерви риба тон"_s;
        QTest::newRow("weight of each, said after") << u"2 свински джолана (около 1 кг всеки)"_s << 2.0
                                                    << u"брой"_s << 2000.0 << u"свински джолана"_s;
        QTest::newRow("weight of each, a range")
            << u"2 стека по 250–300 г"_s << 2.0 << u"брой"_s << 550.0 << u"стека по г"_s;
        QTest::newRow("a count inside")
            << u"сок от 1/2 лимон"_s << 0.5 << u"брой"_s << -1.0 << u"сок от лимон"_s;
        QTest::newRow("a pinch") << u"щипка сол"_s << 1.0 << u"щипка"_s << -1.0 << u"сол"_s;
        QTest::newRow("a hyphenated word") << u"1 ч.ч. кус-кус"_s << 1.0 << u"ч.ч."_s << -1.0 << u"кус-кус"_s;
        QTest::newRow("no quantity") << u"сол и черен пипер на вкус"_s << -1.0 << QString() << -1.0
                                     << u"сол и черен пипер на вкус"_s;
    }

    void readsIngredientLines()
    {
        QFETCH(QString, line);
        QFETCH(double, amount);
        QFETCH(QString, unit);
        QFETCH(double, statedGrams);
        QFETCH(QString, words);
        const auto ingredient = databuilder::parseIngredientLine(line);
        QVERIFY(ingredient);
        QCOMPARE(ingredient->quantity ? ingredient->quantity->amount : -1.0, amount);
        QCOMPARE(ingredient->quantity ? ingredient->quantity->unit : QString(), unit);
        QCOMPARE(ingredient->statedGrams.value_or(-1.0), statedGrams);
        QCOMPARE(ingredient->words.join(u' '), words);
    }

    void skipsHeadingsAndBlankLines()
    {
        QVERIFY(!databuilder::parseIngredientLine(u"За соса:"_s));
        QVERIFY(!databuilder::parseIngredientLine(u"   "_s));
    }

    void weighsIngredients_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("kcal"); // -1: cannot be weighed
        QTest::addColumn<QString>("why");

        QTest::newRow("grams") << u"200 г брашно"_s << 720.0 << QString();
        QTest::newRow("millilitres as the tea cup weighs")
            << u"100 мл олио"_s << 810.0 << QString(); // 180 g in 200 ml
        QTest::newRow("millilitres as water") << u"500 мл прясно мляко"_s << 300.0 << QString();
        QTest::newRow("spoons through merki") << u"2 с.л. брашно"_s << 72.0 << QString();
        QTest::newRow("spoons as water") << u"1 ч.ч. прясно мляко"_s << 120.0 << QString();
        QTest::newRow("pieces through dpm") << u"2 яйца"_s << 140.0 << QString();
        QTest::newRow("a head counts as a piece") << u"1 лук"_s << 40.0 << QString();
        QTest::newRow("the weight the author gives") << u"3 домата (около 600 г)"_s << 120.0 << QString();
        QTest::newRow("the longest name wins") << u"100 г доматено пюре"_s << 80.0 << QString();
        QTest::newRow("the noun comes after its adjectives") << u"100 г доматен ориз"_s << 360.0 << QString();
        QTest::newRow("the product before a preposition")
            << u"100 г ориз с кръгли зърна"_s << 360.0 << QString();
        QTest::newRow("the first of two") << u"2 домата или 2 с.л. доматено пюре"_s << 60.0 << QString();
        QTest::newRow("no calories, no quantity needed")
            << u"сол и черен пипер на вкус"_s << 0.0 << QString();
        QTest::newRow("no quantity") << u"олио за пържене"_s << -1.0 << u"no quantity"_s;
        QTest::newRow("unknown product") << u"200 г киноа"_s << -1.0 << u"unknown product"_s;
        QTest::newRow("no piece weight") << u"2 глави ориз"_s << -1.0 << u"no piece weight"_s;
        QTest::newRow("no weight for that piece")
            << u"2 скилидки лук"_s << -1.0 << u"dpm.tsv gives \"Кромид лук\" no weight for \"скилидка\""_s;
    }

    void weighsIngredients()
    {
        QFETCH(QString, line);
        QFETCH(double, kcal);
        QFETCH(QString, why);
        databuilder::Content content;
        content.energy = table(energyTsv);
        content.merki = table(merkiTsv);
        content.dpm = table(dpmTsv);
        databuilder::Diagnostics diagnostics;
        const databuilder::ProductCatalog catalog(table(productsTsv), content, diagnostics);
        QVERIFY2(!diagnostics.hasErrors(), qPrintable(diagnostics.messages().join(u'\n')));
        const auto weighed = catalog.weigh(*databuilder::parseIngredientLine(line));
        if (kcal < 0) {
            QVERIFY(std::holds_alternative<QString>(weighed));
            QVERIFY2(std::get<QString>(weighed).contains(why), qPrintable(std::get<QString>(weighed)));
        } else {
            QVERIFY(std::holds_alternative<databuilder::ProductCatalog::Weighed>(weighed));
            QCOMPARE(qRound(std::get<databuilder::ProductCatalog::Weighed>(weighed).kcal), qRound(kcal));
        }
    }

    void reportsTablesThatDoNotAgree()
    {
        databuilder::Content content;
        content.energy = table(energyTsv);
        databuilder::Diagnostics diagnostics;
        const databuilder::ProductCatalog catalog(
            table("Продукт\tЕнергия\tМерки\tБройки\nкиноа\tКиноа\t\t\nсол\t0\tСол\t\nлук\tЛук\t\tЛук\n"),
            content, diagnostics);
        QCOMPARE(
            diagnostics.messages(),
            (QStringList{u"advice/products.tsv: \"киноа\": \"Киноа\" is no row of energy.tsv"_s,
                         u"advice/products.tsv: \"сол\": \"Сол\" is no row of merki.tsv with four weights"_s,
                         u"advice/products.tsv: \"лук\": \"Лук\" is no product of dpm.tsv with a weight"_s}));
    }

    void tellsOneDishFromAnother_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");

        QTest::newRow("word forms and order")
            << u"Пиле с гъби и сметана"_s << u"Пилешко със сметана и гъби"_s << true;
        QTest::newRow("a generic word") << u"Снежанка"_s << u"Салата „Снежанка“"_s << true;
        QTest::newRow("an adjective of the noun") << u"Грис халва"_s << u"Грисова халва"_s << true;
        QTest::newRow("another vegetable") << u"Крем супа от тиква"_s << u"Крем супа от тиквички"_s << false;
        QTest::newRow("a like beginning") << u"Таратор"_s << u"Тарама"_s << false;
        QTest::newRow("a soup and a main dish")
            << u"Пиле с юфка"_s << u"Пилешка супа с домашна юфка"_s << false;
    }

    void tellsOneDishFromAnother()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(databuilder::sameDishName(a, b), same);
    }

    void reportsRecipesAgainstTheContentRules()
    {
        const QByteArray recipes = "Kuhnia: Бърза Кухня - Закуски\n"
                                   "== Попара\n"
                                   "Калории: 400 ккал\n"
                                   "Порции: 2 порции\n"
                                   "-- Продукти\n"
                                   "\n"
                                   "200 г брашно\n"
                                   "1 ч.ч. прясно мляко\n"
                                   "-- Приготвяне\n"
                                   "1. Смесете.\n"
                                   "== Пържени филийки\n"
                                   "Калории: 900 ккал\n"
                                   "Порции: 2 порции\n"
                                   "-- Продукти\n"
                                   "200 г брашно\n"
                                   "2 яйца\n"
                                   "-- Приготвяне\n"
                                   "1. Изпържете.\n"
                                   "== Омлет\n"
                                   "Калории: 200 ккал\n"
                                   "Порции: 2\n"
                                   "-- Продукти\n"
                                   "\n"
                                   "4 яйца\n"
                                   "олио за пържене\n"
                                   "-- Приготвяне\n"
                                   "1. Изпържете.\n"
                                   "== Филийки, пържени\n"
                                   "-- Продукти\n"
                                   "200 г брашно\n"
                                   "-- Приготвяне\n"
                                   "1. Смесете.\n";
        QTemporaryDir dir;
        writeSourceFolder(dir.path(), {{u"kitchen/burza-zakuski.txt"_s, recipes},
                                       {u"nationals/avstria.txt"_s, QByteArray()},
                                       {u"advice/energy.tsv"_s, energyTsv},
                                       {u"advice/merki.tsv"_s, merkiTsv},
                                       {u"advice/dpm.tsv"_s, dpmTsv},
                                       {u"advice/products.tsv"_s, productsTsv}});
        const databuilder::ContentCheck check = databuilder::checkContent(dir.path());
        QVERIFY(!check.passed);
        const QStringList expected = {
            // Попара: (720 + 120) / 2 = 420 kcal, close enough to 400; Пържени филийки: 430, not 900.
            u"kitchen/burza-zakuski.txt:11: \"Пържени филийки\" states 900 kcal per portion; its ingredients "
            u"give "
            "430 (860 kcal for 2 порции)"_s,
            u"kitchen/burza-zakuski.txt:19: \"Омлет\": portions \"2\" are not \"N порции\""_s,
            u"kitchen/burza-zakuski.txt:25: cannot weigh \"олио за пържене\": no quantity"_s,
            u"kitchen/burza-zakuski.txt:28: \"Филийки, пържени\": calories \"\" are not \"N ккал\""_s,
            u"kitchen/burza-zakuski.txt:28: \"Филийки, пържени\" looks like \"Пържени филийки\" "
            "(kitchen/burza-zakuski.txt:11): near the same name"_s,
            u"kitchen/burza-zakuski.txt: \"Бърза Кухня - Закуски\" holds 4 recipes; it needs at least 30"_s,
            u"data: \"Грил кухня\" holds 0 recipes"_s,
        };
        const QString all = check.problems.join(u'\n');
        for (const QString &message : expected)
            QVERIFY2(all.contains(message), qPrintable(u"%1\nnot in\n%2"_s.arg(message, all)));
        QVERIFY2(!all.contains(u":2: \"Попара\" states"_s), qPrintable(all));
        QVERIFY(check.summary.join(u'\n').contains(u"1 with an ingredient that cannot be weighed (25.0%"_s));
    }
};

QTEST_GUILESS_MAIN(CalorieCheckTest)
#include "tst_caloriecheck.moc"
