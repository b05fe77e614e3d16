/*
 * Tests JpegPicture, which reads a JPEG header when bytes are loaded and throws JpegError carrying
 * libjpeg's error number. It also tests PictureBox, which shows a picture scaled into its
 * rectangle, and the helpers that move picture bytes between a database field and a box. Two local
 * helpers build the inputs: a bitmap that is not a JPEG, and a JPEG of varied pixels at a chosen
 * size. The store test builds its own work folder, inserts two recipes and reads them back through
 * a Connection and Table in the order the table returns them.
 */
#include "fixture.h"

#include "shell/jpeg.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "store/connection.h"
#include "store/errors.h"
#include "store/names.h"
#include "store/table.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <jerror.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a 10 by 10 BMP. It serves as bytes that start with no JPEG marker, and as a file that is
// not a JPEG despite its .jpg name.
QByteArray bitmapBytes()
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray noisyJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Each pixel differs from its neighbours; for example, (3, 2) is rgb(21, 26, 6). The encoder
    // therefore cannot shrink the data much, so cutting or scrambling it lands in real image data.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 95 keeps the file large for the same reason.
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void headerIsReadAtLoad()
    {
        const shell::JpegPicture picture = shell::JpegPicture::fromBytes(fixture::jpegBytes(64, 48));
        QCOMPARE(picture.size(), QSize(64, 48));
        QVERIFY(!picture.isGrayscale());
        QVERIFY(!picture.isProgressive());
        // Empty bytes give an empty picture instead of an exception.
        QVERIFY(shell::JpegPicture::fromBytes({}).isEmpty());
    }

    void badBytesFailWithTheDecodersNumber_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        // JERR_NO_SOI is libjpeg's code for input with no start-of-image marker. The first 20
        // bytes of a real JPEG pass that check but hold no image, which gives JERR_NO_IMAGE.
        QTest::newRow("bitmap") << bitmapBytes() << int(JERR_NO_SOI);
        QTest::newRow("text") << QByteArray("not a picture") << int(JERR_NO_SOI);
        QTest::newRow("cut in the header") << fixture::jpegBytes().left(20) << int(JERR_NO_IMAGE);
    }
    void badBytesFailWithTheDecodersNumber()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        try {
            shell::JpegPicture::fromBytes(bytes);
            QFAIL("decoded");
        } catch (const shell::JpegError &e) {
            QCOMPARE(e.code(), code);
            // The exception text carries only the decoder's number, set in a fixed sentence.
            QCOMPARE(QString::fromUtf8(e.what()), u"JPEG error #%1"_s.arg(code));
        }
    }

    void damagedImageDataDrawAPlaceholder()
    {
        const QByteArray whole = noisyJpeg(300, 200);
        // The data is damaged in two ways. One copy keeps the first two thirds of the bytes. The
        // other writes 0xff at every seventh byte from one third onward and leaves the last two
        // bytes as they were.
        const QByteArray cut = whole.left(whole.size() * 2 / 3);
        QByteArray scrambled = whole;
        for (qsizetype i = whole.size() / 3; i < whole.size() - 2; i += 7)
            scrambled[i] = char(0xff);
        for (const QByteArray &bytes : {cut, scrambled}) {
            shell::PictureBox box(u"LoadImage"_s, QRect(0, 0, 150, 150), nullptr);
            box.setPicture(shell::JpegPicture::fromBytes(bytes)); // the header is fine
            // The box is expected to report damage only after this paint.
            box.grab();                                           // painting must not fail
            QVERIFY(box.isDamaged());
        }
    }

    void boxScalesDownNeverUp()
    {
        shell::PictureBox box(u"LoadImage"_s, QRect(0, 0, 321, 293), nullptr);
        box.setPicture(shell::JpegPicture::fromBytes(noisyJpeg(642, 293)));
        // A 642 by 293 picture goes into a 321 by 293 box. The width limits the scale to one half,
        // giving 321 by 146.5, which is cut to 146, although the box height alone would have
        // allowed more.
        QCOMPARE(box.shownImage().size(), QSize(321, 146));
        box.setPicture(shell::JpegPicture::fromBytes(noisyJpeg(100, 50)));
        // A picture smaller than the box keeps its own size.
        QCOMPARE(box.shownImage().size(), QSize(100, 50));
        box.setPicture({});
        QVERIFY(box.shownImage().isNull()); // no trace of the earlier picture
    }

    void loadAndStoreThroughTheStore()
    {
        fixture::WorkFolder folder;
        folder.createAllStores();
        const QString file = folder.path(u"Data/kitchen_goshtavnik.rec"_s);
        const QByteArray jpeg = noisyJpeg(40, 30);
        fixture::insertRecipe(file, u"Моите Рецепти"_s, {u"със снимка"_s, {}, {}, {}, {}, jpeg});
        fixture::insertRecipe(file, u"Моите Рецепти"_s, {u"bitmap"_s, {}, {}, {}, {}, bitmapBytes()});

        store::Connection connection(
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_goshtavnik.rec"_s);
        store::Table table(&connection);
        table.setTableName(store::names::myRecipes);
        table.open();
        shell::PictureBox box(u"LoadImage"_s, QRect(0, 0, 100, 100), nullptr);
        // The first row read is the recipe with the JPEG, so the box takes those exact bytes.
        shell::LoadJpegFromField(&box, table.fieldByName(u"Pictures"_s));
        QCOMPARE(box.picture().bytes(), jpeg);
        table.next();
        // The next row holds the bitmap, which fails to load as a JPEG.
        QVERIFY_THROWS_EXCEPTION(shell::JpegError,
                                 shell::LoadJpegFromField(&box, table.fieldByName(u"Pictures"_s)));
        QCOMPARE(box.picture().bytes(), jpeg); // keeps what it showed

        // A bitmap named .jpg is stored unchanged; a missing file stores nothing.
        QFile bitmap(folder.path(u"снимка.jpg"_s));
        QVERIFY(bitmap.open(QIODevice::WriteOnly));
        bitmap.write(bitmapBytes());
        bitmap.close();
        table.append();
        table.fieldByName(store::names::Name).setText(u"нова"_s);
        // The failed call below leaves the field as this call set it, as the raw read after post()
        // confirms.
        shell::StoreFileInField(bitmap.fileName(), table.fieldByName(u"Pictures"_s));
        try {
            shell::StoreFileInField(folder.path(u"няма.jpg"_s), table.fieldByName(u"Pictures"_s));
            QFAIL("stored a missing file");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     u"Cannot open file \"%1\". No such file or directory"_s.arg(folder.path(u"няма.jpg"_s)));
        }
        table.post();
        QCOMPARE(fixture::RawDb(file)
                     .value(u"SELECT Pictures FROM \"Моите Рецепти\" WHERE Name = 'нова'"_s)
                     .toByteArray(),
                 bitmapBytes());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
