#include "fixture.h"
#include "recipetext.h"

#include "exchange/errors.h"
#include "exchange/jsonld.h"
#include "exchange/recipefile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString banitsa = QString::fromUtf8(R"({"@type": "Recipe", "name": "Баница",
  "recipeIngredient": ["400 г кори", "  ", "4 яйца"],
  "recipeInstructions": "Наредете корите.\nПечете 40 минути.",
  "recipeYield": "8 парчета",
  "nutrition": {"@type": "NutritionInformation", "calories": "350 kcal"},
  "recipeCategory": ["Тестени", "Закуски"]})");
const QString banitsaText =
    u"Баница | 400 г кори\n4 яйца | 1. Наредете корите.\n2. Печете 40 минути. | 350 kcal | 8 парчета"_s;

QByteArray pngBytes()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(QColor(0, 128, 0, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString dataUri(const char *type, const QByteArray &bytes)
{
    return u"data:%1;base64,%2"_s.arg(QLatin1StringView(type), QString::fromLatin1(bytes.toBase64()));
}

QString withImage(const QString &image)
{
    return u"{\"@type\": \"Recipe\", \"name\": \"Снимка\", \"image\": %1}"_s.arg(image);
}

} // namespace

class JsonLdTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void readsShapes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one Recipe object, instructions as one text") << banitsa << QStringList{banitsaText};
        QTest::newRow("@graph among other nodes, full type names")
            << QString::fromUtf8(R"({"@context": "https:\/\/schema.org", "@graph": [
                   {"@type": "WebPage", "name": "Page"},
                   {"@type": ["http:\/\/schema.org/Recipe", "NewsArticle"], "name": "Boza",
                    "recipeIngredient": "1 kg millet", "recipeYield": ["6", "6 servings"],
                    "recipeInstructions": [{"@type": "HowToStep", "text": "Boil."},
                                           {"@type": "HowToStep", "name": "Ferment."}]}]})")
            << QStringList{u"Boza | 1 kg millet | 1. Boil.\n2. Ferment. | - | 6 servings"_s};
        QTest::newRow("a list of recipes, sections of steps, a number as yield")
            << u"["_s + banitsa +
                   QString::fromUtf8(R"(, {"@type": "schema:Recipe", "name": "Таратор", "recipeYield": 4,
                   "recipeInstructions": [
                     {"@type": "HowToSection", "name": "Краставици", "itemListElement": [
                        {"@type": "HowToStep", "text": "1. Нарежете."}, {"@type": "HowToStep", "text": "Осолете."}]},
                     {"@type": "HowToSection", "name": "Заливка", "itemListElement": [
                        {"@type": "HowToStep", "text": "Разбийте киселото мляко."}]}]}])")
            << QStringList{banitsaText, u"Таратор | - | Краставици\n1. Нарежете.\n2. Осолете.\nЗаливка\n"
                                        u"3. Разбийте киселото мляко. | - | 4"_s};
        QTest::newRow("no recipe") << u"{\"@type\": \"Organization\", \"name\": \"Site\"}"_s << QStringList();
    }
    void readsShapes()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, expected);
        QCOMPARE(recipeTexts(exchange::readJsonLd(json, {u"r.json"_s, 1, QDir()})), expected);
    }

    void readsThePagesScriptBlocks()
    {
        const QString page =
            u"<!DOCTYPE html>\n<html><head>\n<script>var x = {\"@type\": \"Recipe\"};</script>\n"
            u"<SCRIPT type='application/ld+json'>{\"@type\": \"Organization\", \"name\": \"Site\"}"
            u"</SCRIPT>\n</head><body>\n<script type=\"application/ld+json\" id=\"r\">\n"_s +
            banitsa + u"\n</script>\n<script type=application/ld+json>\n[]</script></body></html>"_s;
        QCOMPARE(recipeTexts(exchange::readHtmlPage(page, {u"r.html"_s, 1, QDir()})),
                 QStringList{banitsaText});
    }

    void namesTheLineOfMalformedJson_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("start");

        QTest::newRow("a .json file")
            << u"bad.json"_s << QByteArray("{\n  \"@type\": \"Recipe\",\n  \"name\": \"x\"\n  \"a\": 1\n}")
            << u"bad.json:4: "_s;
        QTest::newRow("the second block of a page")
            << u"bad.html"_s
            << QByteArray("<html>\n<script type=\"application/ld+json\">{}</script>\n<p>text</p>\n"
                          "<script type=\"application/ld+json\">\n{\"@type\": \"Recipe\",\n \"name\": "
                          "[1,}\n</script>")
            << u"bad.html:6: "_s;
        QTest::newRow("a cut file") << u"cut.json"_s << QByteArray("[{\"@type\": \"Recipe\", \"name\": \"Бо")
                                    << u"cut.json:1: "_s;
    }
    void namesTheLineOfMalformedJson()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, start);
        const QString path = m_folder.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            exchange::readRecipeFile(path);
            QFAIL("no error");
        } catch (const exchange::ParseError &e) {
            QVERIFY2(e.message().startsWith(m_folder.filePath(start)), qPrintable(e.message()));
        }
    }

    void takesPicturesOnlyFromLocalFilesAndDataUris_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QByteArray>("expected"); // empty: no picture; "PNG": the PNG as JPEG

        const QByteArray jpeg = fixture::jpegBytes();
        QTest::newRow("a JPEG data: URI, byte for byte")
            << u"\"%1\""_s.arg(dataUri("image/jpeg", jpeg)) << jpeg;
        QTest::newRow("a PNG data: URI, converted")
            << u"\"%1\""_s.arg(dataUri("image/png", pngBytes())) << QByteArray("PNG");
        QTest::newRow("a path beside the file") << u"\"pictures/dish.jpg\""_s << jpeg;
        QTest::newRow("a file: URL in an ImageObject, after a web address")
            << u"[\"https://example.org/dish.jpg\", {\"@type\": \"ImageObject\", \"url\": \"%1\"}]"_s.arg(
                   QUrl::fromLocalFile(m_folder.filePath(u"pictures/dish.jpg"_s)).toString())
            << jpeg;
        QTest::newRow("a web address only") << u"\"https://example.org/dish.jpg\""_s << QByteArray();
        QTest::newRow("a missing file") << u"\"pictures/none.jpg\""_s << QByteArray();
        QTest::newRow("a file that is no picture") << u"\"pictures/notes.txt\""_s << QByteArray();
        QTest::newRow("a broken data: URI") << u"\"data:image/png;base64,@@@\""_s << QByteArray();
    }
    void takesPicturesOnlyFromLocalFilesAndDataUris()
    {
        QFETCH(QString, image);
        QFETCH(QByteArray, expected);
        QVERIFY(QDir(m_folder.path()).mkpath(u"pictures"_s));
        QFile jpegFile(m_folder.filePath(u"pictures/dish.jpg"_s));
        QVERIFY(jpegFile.open(QIODevice::WriteOnly));
        jpegFile.write(fixture::jpegBytes());
        jpegFile.close();
        QFile notes(m_folder.filePath(u"pictures/notes.txt"_s));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();

        const QByteArray picture =
            exchange::readJsonLd(withImage(image), {u"r.json"_s, 1, QDir(m_folder.path())}).first().picture;
        if (expected == "PNG") {
            QVERIFY(picture.startsWith("\xFF\xD8\xFF"));
            QCOMPARE(QImage::fromData(picture).size(), QSize(8, 6));
        } else {
            QCOMPARE(picture, expected);
        }
    }

    void writesWhatItReadsBack()
    {
        const exchange::Recipe plain{u"Боб"_s, u"500 г боб"_s, u"1. Сварете."_s, {}, {}, {}, {}, {}};
        exchange::Recipe full{u"Баница \"по бабина\""_s,
                              u"400 г кори\n4 яйца"_s,
                              u"1. Наредете.\n2. Печете."_s,
                              u"350 ккал"_s,
                              u"8"_s,
                              u"Тестени"_s,
                              fixture::jpegBytes(),
                              {}};
        for (const QList<exchange::Recipe> &recipes : {QList{full}, QList{plain, full}}) {
            const QList<exchange::Recipe> read = exchange::readJsonLd(
                QString::fromUtf8(exchange::writeJsonLd(recipes)), {u"r.json"_s, 1, QDir()});
            QCOMPARE(recipeTexts(read), recipeTexts(recipes));
            for (qsizetype i = 0; i < recipes.size(); ++i) {
                QCOMPARE(read.at(i).picture, recipes.at(i).picture);
                QCOMPARE(read.at(i).category, recipes.at(i).category);
            }
        }
    }
};

QTEST_MAIN(JsonLdTest)
#include "tst_jsonld.moc"
