#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The ten cuisine windows as data: each one's table, title, categories and layout details. The
// category values are the contract with the recipe tables: a row is listed only when its Kuhnia
// equals one of them character for character, so they are written here as the data holds them,
// even where they differ from the labels in the artwork.
namespace browser {

enum class RecipeTable { Kitchen, Nationals };

// How a window chooses its category.
enum class Chooser {
    HotSpots,  // labels in the artwork, one hot spot each
    Countries, // the world-cuisine country chooser
    OnShow,    // one category, listed whenever the window is shown
};

// A sub-category: its hot spot over a label drawn in the artwork.
struct SubCategory
{
    const char *control;
    QRect rect; // client coordinates
    QString label;
    QString value;
};

// A country of the world-cuisine chooser; flag is an index of artwork::flag, or -1 for none.
struct Country
{
    QString caption;
    int flag;
};

struct CuisineEntry
{
    int form; // the window's number in the program
    QString title;
    RecipeTable table;
    Chooser chooser;
    QList<SubCategory> subCategories; // for HotSpots
    QString value;                    // for OnShow
    int listWidth = 257;
    QRect nameRect{304, 32, 569, 17};
    QPoint statusPosition{24, 534};
    std::optional<QPoint> screenPosition; // a designed place on the screen instead of centring
};

namespace catalogue {
// The entry of window Form<number>.
const CuisineEntry &entry(int form);
const QList<CuisineEntry> &all();
const QList<Country> &countries();
// The category value of a country: the prefix and the whole caption.
QString countryValue(const QString &caption);
} // namespace catalogue

} // namespace browser
