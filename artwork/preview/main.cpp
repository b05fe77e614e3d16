// Paints every piece of the suite's artwork into PNG files at 1x and 2x, plus two composed
// window sheets, so that the artwork can be reviewed as a user would see it:
//   artwork-preview [folder]
// With --icons, renders one program's icon into an icon theme tree for installation:
//   artwork-preview --icons <program> <folder>   writes <folder>/<n>x<n>/apps/<program>.png

#include "artwork/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The output folder used by save. main sets it before the first save. The --icons path writes
// through its own argument and leaves this empty.
QString folder;

void save(const QString &name, const QPixmap &pixmap)
{
    pixmap.save(u"%1/%2@%3x.png"_s.arg(folder, name).arg(pixmap.devicePixelRatio()));
}

QPixmap mainWindow(qreal dpr)
{
    // Rectangles are in the kitchen picture's logical coordinates, which start under the title
    // strip. They are handed to kitchen together with their texts.
    const QList<artwork::MenuLabel> labels = {
        {{296, 13, 121, 21}, u"Практични Съвети"_s},
        {{344, 47, 105, 21}, u"Намери Рецепта"_s},
        {{376, 87, 129, 21}, u"Инфо за Програмата"_s},
        {{384, 127, 73, 21}, u"Настройки"_s},
        {{376, 171, 81, 21}, u"Прочети Ме"_s},
        {{344, 213, 113, 21}, u"Добави Рецепта"_s},
        {{296, 249, 97, 21}, u"Енциклопедия"_s},
        {{64, 339, 129, 21}, u"Мъже в Кухнята"_s},
        {{64, 381, 129, 21}, u"Кухня под Налягане"_s},
        {{64, 427, 121, 21}, u"Коктейли и Болета"_s},
        {{64, 471, 121, 21}, u"Бърза Кухня"_s},
        {{264, 339, 113, 21}, u"Сладкарска Кухня"_s},
        {{264, 381, 113, 21}, u"Сезонна Кухня"_s},
        {{264, 427, 113, 21}, u"Световна Кухня"_s},
        {{264, 471, 113, 21}, u"Празнична Кухня"_s},
        {{448, 339, 113, 21}, u"Грил Кухня"_s},
        {{448, 381, 113, 21}, u"Любими Рецепти"_s},
        {{448, 427, 113, 21}, u"Моите Рецепти"_s},
        {{448, 471, 145, 21}, u"Ловно-Рибарска Кухня"_s},
    };
    // The pixmap is allocated in device pixels, and the ratio is then set, so the painter works in
    // the logical 633 × 543. The 21-high strip and the kitchen (522 high, placed at y 21) reach
    // the bottom edge at 543.
    QPixmap sheet(QSize(633, 543) * dpr);
    sheet.setDevicePixelRatio(dpr);
    QPainter p(&sheet);
    p.drawPixmap(0, 0, artwork::titleStrip(633, u"Ястовник"_s, dpr));
    p.drawPixmap(0, 21, artwork::kitchen(QSize(633, 522), labels, dpr));
    // pixmap(QSize, dpr) gives 15 × 15 logical glyphs at the sheet's ratio. The close glyph ends
    // at x 627, 6 short of the right edge.
    p.drawPixmap(594, 3, artwork::glyph(artwork::Glyph::Minimise).pixmap(QSize(15, 15), dpr));
    p.drawPixmap(612, 3, artwork::glyph(artwork::Glyph::Close).pixmap(QSize(15, 15), dpr));
    return sheet;
}

// A cuisine window as its widgets would sit over the artwork: fields are drawn as plain boxes.
QPixmap cuisineWindow(qreal dpr)
{
    // The 21-high title and the wood (533 high, from y 21) together fill the 554 rows.
    QPixmap sheet(QSize(880, 554) * dpr);
    sheet.setDevicePixelRatio(dpr);
    QPainter p(&sheet);
    p.drawPixmap(0, 0, artwork::titleStrip(880, u"Ястовник - Бърза Кухня"_s, dpr));
    p.drawPixmap(0, 21, artwork::wood(QSize(880, 533), dpr));
    p.drawPixmap(858, 2, artwork::glyph(artwork::Glyph::Close).pixmap(QSize(15, 15), dpr));
    using artwork::LabelStyle;
    artwork::paintLabel(p, {304, 58, 217, 21}, u"Калории"_s, LabelStyle::Heading);
    artwork::paintLabel(p, {304, 106, 217, 21}, u"Порции"_s, LabelStyle::Heading);
    artwork::paintLabel(p, {304, 160, 217, 21}, u"Необходими Продукти"_s, LabelStyle::Heading);
    artwork::paintLabel(p, {304, 400, 300, 21}, u"Начин на Приготвяне"_s, LabelStyle::Heading);
    // The vertical label is as tall as the recipe list box beside it (353), which starts at x 32.
    artwork::paintLabel(p, {8, 32, 20, 353}, u"Списък на рецептите"_s, LabelStyle::Vertical);
    artwork::paintPictureFrame(p, {544, 88, 321, 293});
    artwork::paintLabel(p, {56, 403, 65, 21}, u"Закуски"_s, LabelStyle::Menu);
    artwork::paintLabel(p, {176, 423, 57, 21}, u"Супи"_s, LabelStyle::Menu);
    artwork::paintLabel(p, {56, 450, 81, 21}, u"Предястия"_s, LabelStyle::Menu);
    artwork::paintLabel(p, {176, 480, 57, 21}, u"Ястия"_s, LabelStyle::Menu);
    artwork::paintLabel(p, {56, 500, 65, 21}, u"Десерти"_s, LabelStyle::Menu);
    const QColor field(0xd7, 0xe4, 0xf2); // the default field colour of the settings
    // The fields are painted after the labels. Each heading label ends at the top of its field:
    // the label at y 58, 21 high, and the field at y 80.
    for (const QRect &r : {QRect(32, 32, 249, 353), QRect(304, 80, 217, 19), QRect(304, 128, 217, 19),
                           QRect(304, 184, 217, 201), QRect(304, 424, 569, 97)}) {
        p.fillRect(r, field);
        p.setPen(QColor(90, 90, 90));
        // Shrinking by one keeps the 1-pixel outline inside r, since drawRect of a QRect covers
        // one extra column and row.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    return sheet;
}

// Maps each program to the name used in file names and in the icon theme. The --icons mode accepts
// only these names.
const std::pair<artwork::Program, QString> programs[] = {{artwork::Program::Yastovnik, u"yastovnik"_s},
                                                         {artwork::Program::Goshtavnik, u"goshtavnik"_s},
                                                         {artwork::Program::Obichalnik, u"obichalnik"_s}};

// The small pieces side by side on light and on dark ground, to judge them together.
QPixmap smallPieces(qreal dpr)
{
    QPixmap sheet(QSize(560, 260) * dpr);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(246, 244, 240));
    QPainter p(&sheet);
    // The lower 130 rows are dark, so each piece appears once on light ground (rows from y 8) and
    // once on dark ground (rows from y 138).
    p.fillRect(QRect(0, 130, 560, 130), QColor(96, 56, 30));
    for (int ground = 0; ground < 2; ++ground) {
        const int top = ground * 130 + 8;
        for (int i = 0; i < artwork::flagCount; ++i)
            p.drawPixmap(8 + i * 20, top, artwork::flag(i).pixmap(QSize(16, 16), dpr));
        for (int i = 0; i < artwork::menuImageCount; ++i)
            p.drawPixmap(8 + i * 20, top + 24, artwork::menuImage(i).pixmap(QSize(16, 16), dpr));
        // Cursors and then about icons follow from x 240, each 40 apart, continuing one shared x.
        int x = 240;
        for (const QString &name : {u"Burn"_s, u"Pro"_s, u"Malet"_s, u"Pen"_s}) {
            p.drawPixmap(x, top + 22, artwork::cursorPicture(name, dpr));
            x += 40;
        }
        for (artwork::AboutIcon icon :
             {artwork::AboutIcon::Mail, artwork::AboutIcon::Web, artwork::AboutIcon::Database}) {
            p.drawPixmap(x, top + 22, artwork::aboutIcon(icon, dpr));
            x += 40;
        }
        x = 8;
        for (const auto &[program, name] : programs) {
            // Icon bottoms line up at top + 118, and x moves by size + 6. Each program takes 114,
            // so after three programs x is 350. The logo then goes at x 358, and its 65 rows end
            // on the same baseline.
            for (int size : {16, 32, 48}) {
                p.drawPixmap(x, top + 118 - size,
                             artwork::programIcon(program).pixmap(QSize(size, size), dpr));
                x += size + 6;
            }
        }
        p.drawPixmap(x + 8, top + 118 - 65, artwork::logo(artwork::Program::Yastovnik, dpr));
    }
    return sheet;
}

// The hicolor theme's sizes that desktops look for.
constexpr int themeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

int renderThemeIcons(const QString &name, const QString &themeFolder)
{
    // The program is found by its name in programs. An unknown name prints a message and exits
    // with 1 before any folder is made.
    const auto known = std::find_if(std::begin(programs), std::end(programs),
                                    [&](const auto &entry) { return entry.second == name; });
    if (known == std::end(programs)) {
        std::fprintf(stderr, "artwork-preview: no program called %s\n", qUtf8Printable(name));
        return 1;
    }
    const QIcon icon = artwork::programIcon(known->first);
    for (int size : themeSizes) {
        // For size 48 and folder out, this writes out/48x48/apps/yastovnik.png. The first folder
        // or file that fails ends the run with 1, and files already written stay.
        const QString sizeFolder = u"%1/%2x%2/apps"_s.arg(themeFolder).arg(size);
        const QString file = sizeFolder + u'/' + name + u".png"_s;
        if (!QDir().mkpath(sizeFolder) || !icon.pixmap(size, size).save(file)) {
            std::fprintf(stderr, "artwork-preview: cannot write %s\n", qUtf8Printable(file));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QGuiApplication is built, so this has to come first. It lets the
    // program run without a display unless the caller picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Only exactly four arguments select icon mode. With any other count, argument 1 is taken as
    // the output folder.
    if (args.size() == 4 && args.at(1) == u"--icons"_s)
        return renderThemeIcons(args.at(2), args.at(3));
    folder = argc > 1 ? app.arguments().at(1) : u"preview"_s;
    QDir().mkpath(folder);

    // Every piece is painted at both ratios. save derives the @1x or @2x suffix from each pixmap.
    for (qreal dpr : {1.0, 2.0}) {
        save(u"title-main"_s, artwork::titleStrip(633, u"Ястовник"_s, dpr));
        save(u"title-cuisine"_s, artwork::titleStrip(880, u"Ястовник - Бърза Кухня"_s, dpr));
        save(u"title-settings"_s, artwork::titleStrip(285, u"Настройки"_s, dpr));
        save(u"title-encyclopaedia"_s, artwork::titleStrip(500, u"Енциклопедия"_s, dpr));
        save(u"wood"_s, artwork::wood(QSize(880, 533), dpr));
        const struct
        {
            QSize size;
            QString text;
        } buttons[] = {{{117, 20}, u"Потвърди"_s},
                       {{117, 20}, u"Откажи"_s},
                       {{117, 20}, u"Default"_s},
                       {{120, 20}, u"Избери"_s},
                       {{160, 23}, u"Търси в Общата Кухня"_s},
                       {{180, 23}, u"Търси в Световна Кухня"_s},
                       {{145, 21}, u"Добави Снимка"_s},
                       {{262, 21}, u"Покажи Рецептите"_s}};
        // n is raised before use, so buttons are numbered from 1: button-1 and button-1-pressed,
        // and so on to button-8.
        int n = 0;
        for (const auto &b : buttons) {
            ++n;
            save(u"button-%1"_s.arg(n), artwork::pictureButton(b.size, b.text, false, dpr));
            save(u"button-%1-pressed"_s.arg(n), artwork::pictureButton(b.size, b.text, true, dpr));
        }
        for (bool current : {true, false}) {
            const QString state = current ? u"current"_s : u"other"_s;
            save(u"tab-spices-"_s + state,
                 artwork::verticalTab(QSize(21, 173), u"Подправки"_s, current, dpr));
            save(u"tab-fish-"_s + state, artwork::verticalTab(QSize(21, 173), u"Риби"_s, current, dpr));
        }
        save(u"glyph-close"_s, artwork::glyph(artwork::Glyph::Close).pixmap(QSize(15, 15), dpr));
        save(u"glyph-minimise"_s, artwork::glyph(artwork::Glyph::Minimise).pixmap(QSize(15, 15), dpr));
        for (int i = 0; i < artwork::flagCount; ++i)
            save(u"flag-%1"_s.arg(i, 2, 10, QLatin1Char('0')), artwork::flag(i).pixmap(QSize(16, 16), dpr));
        for (int i = 0; i < artwork::menuImageCount; ++i)
            save(u"menu-%1"_s.arg(i, 2, 10, QLatin1Char('0')),
                 artwork::menuImage(i).pixmap(QSize(16, 16), dpr));
        for (const QString &name : {u"Burn"_s, u"Pro"_s, u"Malet"_s, u"Pen"_s})
            save(u"cursor-"_s + name, artwork::cursorPicture(name, dpr));
        const std::pair<artwork::AboutIcon, QString> aboutIcons[] = {
            {artwork::AboutIcon::Mail, u"mail"_s},
            {artwork::AboutIcon::Web, u"web"_s},
            {artwork::AboutIcon::Database, u"database"_s}};
        for (const auto &[icon, name] : aboutIcons)
            save(u"about-"_s + name, artwork::aboutIcon(icon, dpr));
        for (const auto &[program, name] : programs) {
            save(u"logo-"_s + name, artwork::logo(program, dpr));
            // The icon picks its own pixmaps by size, so it is written once, in the 1x pass. Its
            // file names carry the size, not the ratio: preview/icon-yastovnik-48.png.
            if (dpr == 1) {
                for (int size : {16, 24, 32, 48, 64, 128, 256})
                    artwork::programIcon(program)
                        .pixmap(size, size)
                        .save(u"%1/icon-%2-%3.png"_s.arg(folder, name).arg(size));
            }
        }
        save(u"map"_s, artwork::worldMap(QSize(880, 533), dpr));
        // The composed sheets come last, and each repaints its pieces itself at this ratio.
        save(u"sheet-small"_s, smallPieces(dpr));
        save(u"sheet-cuisine"_s, cuisineWindow(dpr));
        save(u"sheet-main"_s, mainWindow(dpr));
    }
    return 0;
}
