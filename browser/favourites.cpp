#include "favourites.h"

#include "texts.h"

#include "shell/messages.h"
#include "store/names.h"
#include "store/table.h"
#include "store/uniquename.h"

using namespace Qt::Literals::StringLiterals;

namespace browser {

void addToFavourites(store::Table &source, store::Table &favourites)
{
    namespace names = store::names;
    const QString pictures = u"Pictures"_s;
    const QString name = source.fieldByName(names::Name).requiredText();
    const QString products = source.fieldByName(names::Products).text();
    const QString burn = source.fieldByName(names::Burn).text();
    const QString kalorii = source.fieldByName(names::Kalorii).text();
    const QString porcii = source.fieldByName(names::Porcii).text();
    const QString kuhnia = source.fieldByName(names::Kuhnia).text();
    const store::Field sourcePicture = source.fieldByName(pictures);
    const bool hasPicture = !sourcePicture.isNull();
    const QByteArray picture = sourcePicture.bytes();

    // The favourites program changes the file while this program runs, and another copy of this
    // program may add the same recipe at the same moment: the test sees the file as it is now.
    const bool added = store::appendUnlessNamed(favourites, name, [&] {
        favourites.fieldByName(names::Products).setText(products);
        favourites.fieldByName(names::Burn).setText(burn);
        favourites.fieldByName(names::Kalorii).setText(kalorii);
        favourites.fieldByName(names::Porcii).setText(porcii);
        favourites.fieldByName(names::Kuhnia).setText(kuhnia);
        if (hasPicture)
            favourites.fieldByName(pictures).setBytes(picture);
    });
    if (!added) {
        shell::messages::warning(texts::favouriteExists);
        return;
    }
    shell::messages::information(texts::favouriteAdded);
}

} // namespace browser
