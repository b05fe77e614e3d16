/*
 * Checks the Meal-Master reader and writer in the exchange library against whole recipe texts.
 * readMealMaster turns text into a list of recipes, which the tests flatten with recipeText into
 * strings like the expected ones below: name, products, numbered method, calories and yield,
 * joined by " | ", with "-" for an empty part. A recipe left without its closing line raises
 * ParseError, whose message gives the file name passed in and the line where that recipe starts.
 * detectCharset and decodeText must turn the same text in UTF-8, windows-1251 or CP866 back into
 * the source string. Anything writeMealMaster writes must read back as the recipes it was given.
 */
#include "recipetext.h"

#include "exchange/charset.h"
#include "exchange/errors.h"
#include "exchange/mealmaster.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using exchange::Charset;

// Registered so that Charset and optional Charset can be columns of the QTest data table in
// decodesCharsets.
Q_DECLARE_METATYPE(exchange::Charset)
Q_DECLARE_METATYPE(std::optional<exchange::Charset>)

namespace {

// A dash-framed recipe with two ingredient columns, dash lines carrying section names, and "- "
// continuation lines under each column. The reading takes the left column down first, then the
// right one, and joins each continuation onto the ingredient above it in the same column.
const QString cannoli = uR"(---------- Recipe via Meal-Master (tm) v8.01

      Title: Cannoli
 Categories: Italian, Desserts
      Yield: 16 servings

----------------------------------FILLING----------------------------------
  1 1/2 c  Whole-milk ricotta cheese;      1 1/2 c  Milk chocolate;
           - well drained                           - coarsely chopped
      3 tb Sugar                             1/4 c  Pistachio nuts
-----------------------------------DOUGH-----------------------------------
      1 c  All-purpose flour                        - or dry white wine
      4 tb To 5 Tbl sweet Marsala wine

  In a bowl, combine all the filling ingredients and mix well.

-----
)"_s;

// A recipe framed by MMMMM lines, in Cyrillic, with one ingredient column, a "-" continuation line
// and a method paragraph broken over two lines. Every charset row also encodes it, so it may only
// hold characters that windows-1251 and CP866 can represent.
const QString bulgarian = uR"(MMMMM----- Recipe via Meal-Master (tm) v8.06

      Title: Мусака
 Categories: Ястия
   Servings: 6

    500 g  кайма
      1 kg картофи
           сол и черен пипер на вкус, по
           -желание и малко чубрица

  Запържете каймата.

  Добавете картофите
  и печете 40 минути.

MMMMM
)"_s;

// Uses QStringEncoder under the given charset name; the charset rows below build their
// windows-1251 and IBM866 bytes with it.
QByteArray encoded(const QString &text, const char *charset)
{
    QStringEncoder encoder(charset);
    return encoder(text);
}

} // namespace

class MealMasterTest final : public QObject
{
    Q_OBJECT

private slots:
    void readsShapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // "-желание" is joined to the line above with a space. The two lines of the second
        // paragraph become one numbered step. The yield is taken from "Servings: 6".
        QTest::newRow("one column, servings, a continuation, directions over lines")
            << bulgarian
            << QStringList{
                   u"Мусака | 500 g кайма\n1 kg картофи\nсол и черен пипер на вкус, по желание и малко "
                   u"чубрица | 1. Запържете каймата.\n2. Добавете картофите и печете 40 минути. | - | 6"_s};
        QTest::newRow("two columns read down, section headers, a second column continuing the first")
            << cannoli
            << QStringList{
                   u"Cannoli | FILLING\n1 1/2 c Whole-milk ricotta cheese; well drained\n3 tb Sugar\n"
                   u"1 1/2 c Milk chocolate; coarsely chopped\n1/4 c Pistachio nuts\nDOUGH\n"
                   u"1 c All-purpose flour\n4 tb To 5 Tbl sweet Marsala wine or dry white wine | "
                   u"1. In a bowl, combine all the filling ingredients and mix well. | - | 16 servings"_s};
        // Only the line ends differ, so the expected string is simply what the LF text reads as.
        QString crlf = bulgarian;
        crlf.replace(u"\n"_s, u"\r\n"_s);
        QTest::newRow("CRLF line ends")
            << crlf << QStringList{recipeText(exchange::readMealMaster(bulgarian, {}).first())};
        // "2 Eggs" has no unit. A framed section line inside the directions becomes a section name
        // within the method. The text's own "1." and ":2)" are renumbered into the running count,
        // giving steps 1, 2 and 3. From the "Per serving" line only "120 Calories" is kept. With
        // no yield line, the last part is "-".
        QTest::newRow("missing yield, calories per serving, sections in the directions")
            << uR"(MMMMM----- Recipe via Meal-Master (tm) v8.05
      Title: Soup
 Categories: Soups
      2    Eggs

MMMMM--------------------------BROTH-------------------------------
      1 l  Water

  Boil the water.
MMMMM--------------------------TO SERVE----------------------------
  1. Serve hot.
:2) Eat.

  Per serving: 120 Calories; 3g Fat
MMMMM
)"_s
            << QStringList{
                   u"Soup | 2 Eggs\nBROTH\n1 l Water | 1. Boil the water.\nTO SERVE\n2. Serve hot.\n3. Eat. | 120 Calories | -"_s};
        // A lone "-----" line before any header opens no recipe, and text between recipes is
        // skipped. The expected list is therefore each recipe read on its own.
        QTest::newRow("several recipes with text between, and a frame line that is no recipe")
            << u"From: someone\n-----\nnot a recipe\n\n"_s + bulgarian + u"\nA note between.\n\n"_s + cannoli
            << QStringList{recipeText(exchange::readMealMaster(bulgarian, {}).first()),
                           recipeText(exchange::readMealMaster(cannoli, {}).first())};
        QTest::newRow("no recipe at all") << u"Just a letter.\n-----\nBye\n"_s << QStringList();
    }
    void readsShapes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The name passed here becomes the "r.mmf:" prefix of error messages.
        QCOMPARE(recipeTexts(exchange::readMealMaster(text, u"r.mmf"_s)), expected);
    }

    void namesTheLineOfABrokenRecipe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // Chopping "\nMMMMM\n" (7 characters) removes the closing frame and leaves the text ending
        // in "минути.\n".
        QString truncated = bulgarian;
        truncated.chop(u"\nMMMMM\n"_s.size());
        QTest::newRow("the last recipe cut short")
            << cannoli + truncated
            << u"r.mmf:18: рецептата „Мусака“ свършва, без да е затворена с ред MMMMM или -----"_s;
        QTest::newRow("a recipe cut short by the next one")
            << truncated + cannoli
            << u"r.mmf:1: рецептата „Мусака“ свършва, без да е затворена с ред MMMMM или -----"_s;
    }
    void namesTheLineOfABrokenRecipe()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Reaching QFAIL means nothing was thrown; any other exception type escapes and fails the
        // test.
        try {
            exchange::readMealMaster(text, u"r.mmf"_s);
            QFAIL("no error");
        } catch (const exchange::ParseError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void decodesCharsets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Charset>>("forced");
        QTest::addColumn<Charset>("detected");

        QTest::newRow("UTF-8") << bulgarian.toUtf8() << std::optional<Charset>() << Charset::Utf8;
        // The three bytes are the UTF-8 byte order mark; the check after decoding requires that it
        // is stripped and does not show up as U+FEFF.
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF" + bulgarian.toUtf8()) << std::optional<Charset>() << Charset::Utf8;
        QTest::newRow("windows-1251")
            << encoded(bulgarian, "windows-1251") << std::optional<Charset>() << Charset::Windows1251;
        QTest::newRow("CP866") << encoded(bulgarian, "IBM866") << std::optional<Charset>() << Charset::Cp866;
        // cannoli is plain ASCII and valid in every charset here, so detection has to settle on
        // UTF-8.
        QTest::newRow("plain ASCII reads as UTF-8")
            << cannoli.toUtf8() << std::optional<Charset>() << Charset::Utf8;
        // A few words are not enough to tell the two code pages apart: the caller says which.
        QTest::newRow("CP866 forced")
            << encoded(u"Мусака"_s, "IBM866") << std::optional<Charset>(Charset::Cp866) << Charset::Cp866;
    }
    void decodesCharsets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Charset>, forced);
        QFETCH(Charset, detected);
        // Detection is only checked when nothing is forced; a forced charset goes straight to
        // decodeText.
        if (!forced)
            QCOMPARE(exchange::detectCharset(bytes), detected);
        const QString text = exchange::decodeText(bytes, forced);
        QVERIFY(!text.startsWith(QChar(0xFEFF)));
        // Decoding must give back one of the three source strings exactly, so every row has to be
        // built from one of them.
        QVERIFY2(text == bulgarian || text == cannoli || text == u"Мусака"_s, qPrintable(text));
    }

    void writesWhatItReadsBack_data()
    {
        QTest::addColumn<QString>("products");
        QTest::addColumn<QString>("burn");
        QTest::addColumn<QString>("kalorii");
        QTest::addColumn<QString>("porcii");

        // Products mix metric, fractional, decimal and Cyrillic units, and one has no unit, so the
        // writer has to place each amount and unit in its columns.
        QTest::newRow("amounts and units in their columns")
            << u"500 г брашно\n1 1/2 c sugar\n2.5 кг картофи\n3 яйца\n1/4 ч.ч. сол"_s << u"1. Смесете."_s
            << u"320 ккал"_s << u"4 порции"_s;
        // The method is 200 "д" with each "дддд" replaced by "дд д": still 200 characters, now
        // with 50 spaces, giving words of two or three letters that must wrap and rejoin. The
        // unspaced word has to survive wrapping too.
        QTest::newRow("texts longer than a column, with double blanks and dashes")
            << u"-сол на вкус\n- черен пипер\nмного дълга съставка, която не се побира в един ред, а в три "
               u"реда\n"
               u"10   г  масло\nнеразделяемадългадумабезинтервалиникъдеизобщо"_s
            << u"1. %1\n2. Второ."_s.arg(QString(200, u'д').replace(u"дддд"_s, u"дд д"_s)) << QString()
            << QString();
        // Empty products and method with only a yield of "1" must still make a recipe that reads
        // back.
        QTest::newRow("no ingredients, no method") << QString() << QString() << QString() << u"1"_s;
        // Field lines that look like frames, header fields or calories must come back as text;
        // they must not end the recipe or set other fields.
        QTest::newRow("lines that look like frames and calories")
            << u"MMMMM\n-----\nTitle: x"_s << u"1. MMMMM\n2. -----\n3. Калории: не"_s << u"90"_s << QString();
    }
    void writesWhatItReadsBack()
    {
        QFETCH(QString, products);
        QFETCH(QString, burn);
        QFETCH(QString, kalorii);
        QFETCH(QString, porcii);
        // Fields in aggregate order: name, products, method, calories, yield, category, then two
        // members left empty.
        const exchange::Recipe recipe{u"Тест"_s, products, burn, kalorii, porcii, u"Бърза Кухня - Закуски"_s,
                                      {},        {}};
        // Two copies are written, so the first recipe's closing line must not swallow the second.
        const QString text = exchange::writeMealMaster({recipe, recipe});
        const QList<exchange::Recipe> read = exchange::readMealMaster(text, u"r.mmf"_s);
        QCOMPARE(recipeTexts(read), QStringList(2, recipeText(recipe)));
        // The expected strings above carry no categories, so the category is compared on its own.
        QCOMPARE(read.first().category, recipe.category);
    }
};

QTEST_GUILESS_MAIN(MealMasterTest)
#include "tst_mealmaster.moc"
