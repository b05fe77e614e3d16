#include "cuisineartwork.h"

#include "catalogue.h"
#include "cuisinelayout.h"
#include "texts.h"

#include "shell/artwidgets.h"

#include <QPainter>

namespace browser {

namespace {

// A flat one-pixel border just outside a field, as a flat control draws it.
void paintFieldBorder(QPainter &p, const QRect &field)
{
    p.setPen(QColor(58, 34, 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(-1, -1, 0, 0));
}

} // namespace

QPixmap cuisineBackground(const CuisineEntry &entry, QSize size, qreal dpr)
{
    QPixmap background =
        entry.chooser == Chooser::Countries ? artwork::worldMap(size, dpr) : artwork::wood(size, dpr);
    QPainter p(&background);
    p.translate(0, -shell::TitleStrip::height); // the picture starts below the title strip

    using artwork::LabelStyle;
    artwork::paintLabel(p, layout::listHeading, texts::recipeList, LabelStyle::Vertical);
    artwork::paintLabel(p, layout::caloriesHeading, texts::calories, LabelStyle::Heading);
    artwork::paintLabel(p, layout::portionsHeading, texts::portions, LabelStyle::Heading);
    artwork::paintLabel(p, layout::productsHeading, texts::products, LabelStyle::Heading);
    artwork::paintLabel(p, layout::methodHeading, texts::method, LabelStyle::Heading);

    for (const QRect &field :
         {layout::list(entry.listWidth), layout::kalorii, layout::porcii, layout::products, layout::burn})
        paintFieldBorder(p, field);
    artwork::paintPictureFrame(p, layout::picture);

    for (const SubCategory &spot : entry.subCategories)
        artwork::paintLabel(p, spot.rect, spot.label, LabelStyle::Menu);
    // A window with one category has no labels to choose from: its cuisine's name takes their place.
    if (entry.chooser == Chooser::OnShow)
        artwork::paintLabel(p, layout::cuisineHeading, entry.title, LabelStyle::Heading);
    return background;
}

} // namespace browser
