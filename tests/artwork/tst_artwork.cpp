/*
 * Checks the painted artwork: each piece comes out at its logical size times the device pixel
 * ratio, is not one flat colour and paints the same twice. Icons must carry their own picture for
 * each pixel size at 1x and 2x, labels must paint inside their rectangles and nowhere else, and
 * pressed, current and titled variants must differ. Kept paintings are cached in a test-mode cache
 * folder emptied at start, painted once for each name, size and ratio, and painted again when a
 * cached file is damaged.
 */
#include "artwork/artwork.h"
#include "artwork/favourites.h"
#include "artwork/kept.h"
#include "artwork/recipeactions.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A row of the pieces table: a name for the test row, the logical size expected and a function
// painting the piece at a ratio.
struct Piece
{
    const char *name;
    QSize size;
    // Lambdas without captures convert to this function pointer, so the table's lambdas must
    // capture nothing.
    QPixmap (*paint)(qreal dpr);
};

// Sizes are logical; the logo, icons and cursors take no size, so their entries give the size they
// are expected to come out at.
const Piece pieces[] = {
    {"title strip",
     {633, 21},
     [](qreal dpr) { return artwork::titleStrip(633, u"Ястовник - Бърза Кухня"_s, dpr); }},
    {"wood", {880, 533}, [](qreal dpr) { return artwork::wood(QSize(880, 533), dpr); }},
    {"kitchen", {633, 522}, [](qreal dpr) { return artwork::kitchen(QSize(633, 522), {}, dpr); }},
    {"world map", {880, 533}, [](qreal dpr) { return artwork::worldMap(QSize(880, 533), dpr); }},
    {"button",
     {160, 23},
     [](qreal dpr) { return artwork::pictureButton(QSize(160, 23), u"Търси в Общата Кухня"_s, false, dpr); }},
    {"pressed button",
     {117, 20},
     [](qreal dpr) { return artwork::pictureButton(QSize(117, 20), u"Потвърди"_s, true, dpr); }},
    {"current tab",
     {21, 173},
     [](qreal dpr) { return artwork::verticalTab(QSize(21, 173), u"Подправки"_s, true, dpr); }},
    {"other tab",
     {21, 173},
     [](qreal dpr) { return artwork::verticalTab(QSize(21, 173), u"Риби"_s, false, dpr); }},
    {"logo", {97, 65}, [](qreal dpr) { return artwork::logo(artwork::Program::Obichalnik, dpr); }},
    {"mail icon", {33, 33}, [](qreal dpr) { return artwork::aboutIcon(artwork::AboutIcon::Mail, dpr); }},
    {"web icon", {33, 33}, [](qreal dpr) { return artwork::aboutIcon(artwork::AboutIcon::Web, dpr); }},
    {"database icon",
     {33, 33},
     [](qreal dpr) { return artwork::aboutIcon(artwork::AboutIcon::Database, dpr); }},
    {"Burn", {32, 32}, [](qreal dpr) { return artwork::cursorPicture(u"Burn"_s, dpr); }},
    {"Pro", {32, 32}, [](qreal dpr) { return artwork::cursorPicture(u"Pro"_s, dpr); }},
    {"Malet", {32, 32}, [](qreal dpr) { return artwork::cursorPicture(u"Malet"_s, dpr); }},
    {"Pen", {32, 32}, [](qreal dpr) { return artwork::cursorPicture(u"Pen"_s, dpr); }},
};

// Compares every pixel with the top-left one and stops at the first that differs.
bool isFlat(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// QImage equality also compares formats, so both sides are brought to one format and compared by
// pixels.
QImage image(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Everything painted outside area, on a transparent sheet.
bool paintsOutside(const QImage &sheet, const QRect &area)
{
    const qreal dpr = sheet.devicePixelRatio();
    // Scales the logical area to pixels, e.g. at 2x the rect 40,30 145x21 becomes 80,60 290x42.
    const QRect pixels(area.topLeft() * dpr, area.size() * dpr);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (!pixels.contains(x, y) && qAlpha(sheet.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    // Kept paintings go to a test cache folder, emptied first, never to the user's.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Emptied so keptPaintingsArePaintedOnce starts with no kept copies and its paint count
        // begins at zero.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/cookbook-artwork"_s)
            .removeRecursively();
    }
    void keptPaintingsArePaintedOnce();
    void pieces_data();
    void pieces();
    void icons_data();
    void icons();
    void distinctImages();
    void cursorsAreClearAwayFromTheHotSpot_data();
    void cursorsAreClearAwayFromTheHotSpot();
    void labelsStayInTheirRectangles_data();
    void labelsStayInTheirRectangles();
    void kitchenLabelsSitExactlyOnTheirRectangles();
    void statesLookDifferent();
};

// One row per piece and ratio, named like "wood at 2x"; the row carries the index into pieces.
void TestArtwork::pieces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("dpr");
    for (int i = 0; i < static_cast<int>(std::size(::pieces)); ++i) {
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("%s at %gx", ::pieces[i].name, dpr) << i << dpr;
    }
}

// Every piece has its logical size at the asked ratio, has a picture on it and is repeatable.
void TestArtwork::pieces()
{
    QFETCH(int, index);
    QFETCH(qreal, dpr);
    const Piece &piece = ::pieces[index];
    // Painted twice: the second painting must match the first pixel for pixel.
    const QPixmap first = piece.paint(dpr);
    // e.g. wood at 880x533 and ratio 2 must measure 1760x1066 pixels.
    QCOMPARE(first.size(), piece.size * dpr);
    QCOMPARE(first.devicePixelRatio(), dpr);
    QVERIFY(!isFlat(image(first)));
    QCOMPARE(image(piece.paint(dpr)), image(first));
}

// Each row pairs an icon with the logical size asked for; the three program icons are tried at
// four sizes each.
void TestArtwork::icons_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QSize>("size");
    QTest::newRow("close glyph") << artwork::glyph(artwork::Glyph::Close) << QSize(15, 15);
    QTest::newRow("minimise glyph") << artwork::glyph(artwork::Glyph::Minimise) << QSize(15, 15);
    for (int i = 0; i < artwork::menuImageCount; ++i)
        QTest::addRow("menu image %d", i) << artwork::menuImage(i) << QSize(16, 16);
    QTest::newRow("remove recipe image") << artwork::removeRecipeImage() << QSize(16, 16);
    for (int i = 0; i < artwork::flagCount; ++i)
        QTest::addRow("flag %d", i) << artwork::flag(i) << QSize(16, 16);
    QTest::newRow("change recipe") << artwork::recipeActionImage(artwork::RecipeAction::Change)
                                   << QSize(16, 16);
    QTest::newRow("remove recipe") << artwork::recipeActionImage(artwork::RecipeAction::Remove)
                                   << QSize(16, 16);
    const std::pair<artwork::Program, const char *> programs[] = {
        {artwork::Program::Yastovnik, "yastovnik"},
        {artwork::Program::Goshtavnik, "goshtavnik"},
        {artwork::Program::Obichalnik, "obichalnik"}};
    for (const auto &[program, name] : programs) {
        for (int side : {16, 32, 48, 256})
            QTest::addRow("%s icon %d", name, side) << artwork::programIcon(program) << QSize(side, side);
    }
}

// Icons hold sharp pictures at 1x and 2x (up to 256 pixels), not one scaled from the other.
void TestArtwork::icons()
{
    QFETCH(QIcon, icon);
    QFETCH(QSize, size);
    const QList<QSize> available = icon.availableSizes();
    for (qreal dpr : {1.0, 2.0}) {
        const QSize pixels = size * dpr;
        // Sizes over 256 pixels are not required: a 256 icon is checked at 1x only, its 2x of 512
        // is skipped.
        if (pixels.width() > 256)
            continue;
        // availableSizes lists the pixel sizes the icon holds; requiring the exact 2x size rules
        // out an icon that only scales its 1x picture up.
        QVERIFY2(available.contains(pixels), qPrintable(u"no %1 px picture"_s.arg(pixels.width())));
        const QPixmap pixmap = icon.pixmap(size, dpr);
        QCOMPARE(pixmap.size(), pixels);
        QVERIFY(!isFlat(image(pixmap)));
    }
}

// Each flag and each menu image is a picture of its own, and indexes out of range give none.
void TestArtwork::distinctImages()
{
    QList<QImage> flags;
    // Each flag is compared by pixels at 16x16 and 1x with all earlier ones.
    for (int i = 0; i < artwork::flagCount; ++i) {
        const QImage flag = image(artwork::flag(i).pixmap(QSize(16, 16), 1));
        QVERIFY2(!flags.contains(flag), qPrintable(u"flag %1 repeats another"_s.arg(i)));
        flags << flag;
    }
    QList<QImage> menu;
    for (int i = 0; i < artwork::menuImageCount; ++i) {
        const QImage picture = image(artwork::menuImage(i).pixmap(QSize(16, 16), 1));
        QVERIFY2(!menu.contains(picture), qPrintable(u"menu image %1 repeats another"_s.arg(i)));
        menu << picture;
    }
    // One past the last index and -1 give a null flag; menu images are checked past the top end
    // only.
    QVERIFY(artwork::flag(artwork::flagCount).isNull());
    QVERIFY(artwork::flag(-1).isNull());
    QVERIFY(artwork::menuImage(artwork::menuImageCount).isNull());
}

void TestArtwork::cursorsAreClearAwayFromTheHotSpot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("dpr");
    for (const QString &name : {u"Burn"_s, u"Pro"_s, u"Malet"_s, u"Pen"_s}) {
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("%s at %gx", qPrintable(name), dpr) << name << dpr;
    }
}

// The hot spot is the top-left corner: something is drawn there and the other corners are clear.
void TestArtwork::cursorsAreClearAwayFromTheHotSpot()
{
    QFETCH(QString, name);
    QFETCH(qreal, dpr);
    const QImage cursor = image(artwork::cursorPicture(name, dpr));
    // block is 3 logical pixels, 6 at 2x; last is where the far corner's block starts, e.g. 29 on
    // a 32-pixel cursor, and serves for rows too since the cursors are square.
    const int block = static_cast<int>(3 * dpr);
    const int last = cursor.width() - block;
    // Greatest alpha in the block-sized square whose top-left corner is at left, top.
    const auto alphaIn = [&](int left, int top) {
        int alpha = 0;
        for (int y = top; y < top + block; ++y)
            for (int x = left; x < left + block; ++x)
                alpha = std::max(alpha, qAlpha(cursor.pixel(x, y)));
        return alpha;
    };
    // More than half opaque at the hot spot, fully clear in the other three corners.
    QVERIFY(alphaIn(0, 0) > 128);
    QCOMPARE(alphaIn(last, 0), 0);
    QCOMPARE(alphaIn(0, last), 0);
    QCOMPARE(alphaIn(last, last), 0);
}

// Each rect lies inside the 260x400 sheet of the test; some, like the over-long menu entry, are
// narrower than their text at a normal size, yet nothing may spill.
void TestArtwork::labelsStayInTheirRectangles_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<artwork::LabelStyle>("style");
    using artwork::LabelStyle;
    QTest::newRow("long menu entry") << QRect(40, 30, 145, 21) << u"Ловно-Рибарска Кухня"_s
                                     << LabelStyle::Menu;
    QTest::newRow("short low menu entry") << QRect(40, 30, 57, 17) << u"Ястия"_s << LabelStyle::Menu;
    QTest::newRow("over-long menu entry")
        << QRect(40, 30, 73, 21) << u"Инфо за Програмата"_s << LabelStyle::Menu;
    QTest::newRow("heading") << QRect(10, 60, 217, 21) << u"Необходими Продукти"_s << LabelStyle::Heading;
    QTest::newRow("cramped heading") << QRect(10, 60, 90, 16) << u"Начин на Приготвяне"_s
                                     << LabelStyle::Heading;
    QTest::newRow("upwards") << QRect(8, 20, 20, 350) << u"Списък на рецептите"_s << LabelStyle::Vertical;
    QTest::newRow("downwards") << QRect(200, 20, 20, 350) << u"Списък на намерените рецепти"_s
                               << LabelStyle::VerticalDown;
}

void TestArtwork::labelsStayInTheirRectangles()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(artwork::LabelStyle, style);
    for (qreal dpr : {1.0, 2.0}) {
        // The sheet leaves room around every rect, so any spill lands on transparent pixels and is
        // caught.
        QImage sheet(QSize(260, 400) * dpr, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(dpr);
        sheet.fill(Qt::transparent);
        QPainter p(&sheet);
        artwork::paintLabel(p, rect, text, style);
        p.end();
        QVERIFY(!paintsOutside(sheet, rect));
        // Something must be painted inside the rect too, so a label that paints nothing fails.
        QVERIFY(!isFlat(sheet.copy(QRect(rect.topLeft() * dpr, rect.size() * dpr))));
    }
}

// The window's hot spots are laid over the labels by the same rectangles, so the labels must
// change the picture inside those rectangles and nowhere else.
void TestArtwork::kitchenLabelsSitExactlyOnTheirRectangles()
{
    const QList<artwork::MenuLabel> labels = {{{296, 13, 121, 21}, u"Практични Съвети"_s},
                                              {{64, 339, 129, 21}, u"Мъже в Кухнята"_s},
                                              {{448, 471, 145, 21}, u"Ловно-Рибарска Кухня"_s}};
    // Painted at 1x, so the label rects are pixel rects without scaling.
    const QImage bare = image(artwork::kitchen(QSize(633, 522), {}, 1));
    const QImage labelled = image(artwork::kitchen(QSize(633, 522), labels, 1));
    for (const artwork::MenuLabel &label : labels)
        QVERIFY(bare.copy(label.rect) != labelled.copy(label.rect));
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            // A pixel inside any label may differ; every other pixel must match the bare picture.
            const bool onLabel = std::any_of(labels.begin(), labels.end(), [&](const artwork::MenuLabel &l) {
                return l.rect.contains(x, y);
            });
            // Fails at the first changed pixel, naming its coordinates.
            if (!onLabel && bare.pixel(x, y) != labelled.pixel(x, y))
                QFAIL(qPrintable(u"the labels changed the picture at %1,%2"_s.arg(x).arg(y)));
        }
    }
}

void TestArtwork::statesLookDifferent()
{
    // The pressed flag, the current flag and the title text must each change the picture.
    QVERIFY(image(artwork::pictureButton(QSize(117, 20), u"Откажи"_s, false, 1)) !=
            image(artwork::pictureButton(QSize(117, 20), u"Откажи"_s, true, 1)));
    QVERIFY(image(artwork::verticalTab(QSize(21, 173), u"Риби"_s, false, 1)) !=
            image(artwork::verticalTab(QSize(21, 173), u"Риби"_s, true, 1)));
    QVERIFY(image(artwork::titleStrip(285, u"Настройки"_s, 1)) !=
            image(artwork::titleStrip(285, u"Енциклопедия"_s, 1)));
}

// Counts calls of the paint function handed to kept, telling a fresh painting from a cached copy.
void TestArtwork::keptPaintingsArePaintedOnce()
{
    int painted = 0;
    // Gives a paint function that bumps the counter and fills a size times dpr image with one
    // colour at that ratio.
    const auto painting = [&painted](QSize size, qreal dpr, QColor colour) {
        return [&painted, size, dpr, colour] {
            ++painted;
            QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(colour);
            return QPixmap::fromImage(image);
        };
    };
    const auto kept = [&](const QString &name, QSize size, qreal dpr, QColor colour) {
        return image(artwork::detail::kept(name, size, dpr, painting(size, dpr, colour)));
    };
    // The first call paints: the count goes to 1.
    const QImage first = kept(u"test red"_s, QSize(30, 20), 2, Qt::red);
    QCOMPARE(painted, 1);
    // The second time the kept copy comes back, pixel for pixel and at its ratio.
    const QImage again = kept(u"test red"_s, QSize(30, 20), 2, Qt::blue);
    // The blue painter is not called and the red copy comes back, so a copy is found by name, size
    // and ratio, not by the painter given.
    QCOMPARE(painted, 1);
    QCOMPARE(again, first);
    // The returned copy carries ratio 2, so it draws at 30x20 logical.
    QCOMPARE(artwork::detail::kept(u"test red"_s, QSize(30, 20), 2, painting(QSize(30, 20), 2, Qt::blue))
                 .devicePixelRatio(),
             2.0);
    // Another name, size or ratio is another painting.
    kept(u"test green"_s, QSize(30, 20), 2, Qt::green);
    kept(u"test red"_s, QSize(31, 20), 2, Qt::red);
    kept(u"test red"_s, QSize(30, 20), 1, Qt::red);
    // Three new keys, three paintings: 1 + 3 = 4.
    QCOMPARE(painted, 4);

    // A damaged copy is painted again and replaced.
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                      u"/cookbook-artwork"_s);
    // The cache folder must hold exactly one subfolder, whatever its name; the copies are files
    // inside it.
    const QStringList versions = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(versions.size(), 1);
    const QDir copies(folder.filePath(versions.first()));
    for (const QString &file : copies.entryList(QDir::Files)) {
        QFile copy(copies.filePath(file));
        QVERIFY(copy.open(QIODevice::ReadWrite));
        // Halving each file damages every kept copy.
        copy.resize(copy.size() / 2);
    }
    // The damaged red copy is painted again, count 5, and equals the first painting.
    QCOMPARE(kept(u"test red"_s, QSize(30, 20), 2, Qt::red), first);
    QCOMPARE(painted, 5);
    // The repainted copy was stored again: the blue painter is not called and red comes back.
    QCOMPARE(kept(u"test red"_s, QSize(30, 20), 2, Qt::blue), first);
    QCOMPARE(painted, 5);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
