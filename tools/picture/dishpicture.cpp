#include "dishpicture.h"

#include "canvas.h"
#include "dishes.h"
#include "jpegencoder.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace databuilder::picture {

namespace {

struct Kind
{
    QString name;
    void (*paint)(Canvas &);
    QColor main;
    QColor second;
};

const QList<Kind> &kindTable()
{
    static const QList<Kind> table = {
        {u"soup"_s, paintSoup, QColor(214, 150, 60), QColor(232, 120, 50)},
        {u"stew"_s, paintStew, QColor(150, 60, 34), QColor(222, 150, 60)},
        {u"salad"_s, paintSalad, QColor(210, 40, 34), QColor(110, 160, 60)},
        {u"roast"_s, paintRoast, QColor(150, 84, 40), QColor(224, 180, 90)},
        {u"grill"_s, paintGrill, QColor(120, 66, 38), QColor(220, 60, 40)},
        {u"fish"_s, paintFish, QColor(206, 150, 70), QColor(246, 212, 60)},
        {u"pasta"_s, paintPasta, QColor(238, 206, 120), QColor(190, 40, 30)},
        {u"rice"_s, paintRice, QColor(240, 226, 180), QColor(226, 120, 40)},
        {u"omelette"_s, paintOmelette, QColor(242, 199, 68), QColor(210, 64, 43)},
        {u"pancakes"_s, paintPancakes, QColor(214, 160, 90), QColor(150, 30, 50)},
        {u"cake"_s, paintCake, QColor(110, 60, 34), QColor(246, 236, 214)},
        {u"pie"_s, paintPie, QColor(222, 168, 80), QColor(246, 240, 220)},
        {u"cookies"_s, paintCookies, QColor(214, 166, 100), QColor(170, 30, 40)},
        {u"pudding"_s, paintPudding, QColor(246, 230, 190), QColor(180, 100, 40)},
        {u"bread"_s, paintBread, QColor(192, 128, 62), QColor(244, 226, 190)},
        {u"drink"_s, paintDrink, QColor(240, 190, 40), QColor(246, 212, 60)},
        {u"cocktail"_s, paintCocktail, QColor(220, 60, 90), QColor(246, 200, 60)},
        {u"sandwich"_s, paintSandwich, QColor(214, 160, 90), QColor(220, 110, 110)},
        {u"vegetables"_s, paintVegetables, QColor(200, 40, 30), QColor(220, 200, 160)},
        {u"dumplings"_s, paintDumplings, QColor(240, 224, 190), QColor(246, 244, 236)},
        {u"dip"_s, paintDip, QColor(236, 222, 196), QColor(200, 60, 40)},
        {u"casserole"_s, paintCasserole, QColor(230, 184, 96), QColor(150, 70, 40)},
        {u"meatballs"_s, paintMeatballs, QColor(132, 70, 36), QColor(200, 60, 40)},
        {u"pizza"_s, paintPizza, QColor(240, 206, 120), QColor(180, 50, 40)},
        {u"icecream"_s, paintIcecream, QColor(246, 232, 196), QColor(120, 70, 40)},
        {u"jar"_s, paintJar, QColor(190, 40, 40), QColor(230, 120, 60)},
        {u"beans"_s, paintBeans, QColor(176, 100, 50), QColor(200, 50, 30)},
        {u"spice-leaves"_s, paintSpiceLeaves, QColor(61, 138, 47), QColor(120, 140, 60)},
        {u"spice-seeds"_s, paintSpiceSeeds, QColor(150, 120, 70), QColor(110, 90, 50)},
        {u"spice-powder"_s, paintSpicePowder, QColor(200, 50, 30), QColor(230, 170, 40)},
        {u"spice-pods"_s, paintSpicePods, QColor(200, 30, 24), QColor(70, 120, 40)},
        {u"spice-root"_s, paintSpiceRoot, QColor(196, 160, 110), QColor(240, 220, 150)},
        {u"spice-flower"_s, paintSpiceFlower, QColor(100, 56, 34), QColor(200, 40, 20)},
        {u"spice-bark"_s, paintSpiceBark, QColor(150, 86, 46), QColor(120, 70, 40)},
        {u"spice-berries"_s, paintSpiceBerries, QColor(40, 34, 30), QColor(150, 40, 30)},
        {u"fish-whole"_s, paintRawFish, QColor(110, 130, 150), QColor(230, 232, 236)},
    };
    return table;
}

} // namespace

const QStringList &kinds()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Kind &kind : kindTable())
            list.append(kind.name);
        return list;
    }();
    return names;
}

QByteArray dishJpeg(const PictureDescription &description, const QString &seedText, SizeRange size)
{
    const auto kind = std::ranges::find(kindTable(), description.kind, &Kind::name);
    if (kind == kindTable().end())
        throw std::invalid_argument("unknown picture kind");
    const std::uint64_t seed = seedOf(seedText);
    Canvas c(seed, description.colours.value(0, kind->main), description.colours.value(1, kind->second));
    kind->paint(c);
    photoLight(c.p);
    c.p.end();

    // Fine grain makes a painted picture look photographed and gives the encoder the detail it
    // needs to land in the size range; the quality then brings it under the top.
    QByteArray bytes;
    for (const int amplitude : {12, 18, 26, 36, 48}) {
        QImage grained = c.image.copy();
        grain(grained, seed, amplitude);
        for (const int quality : {90, 85, 80, 74, 68, 60, 50, 40}) {
            bytes = encodeJpeg(grained, quality);
            if (bytes.size() <= size.maxBytes * 0.85)
                break;
        }
        if (bytes.size() >= size.minBytes)
            return bytes;
    }
    return bytes;
}

} // namespace databuilder::picture
