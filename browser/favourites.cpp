#include "favourites.h"

#include "texts.h"

#include "shell/messages.h"
#include "store/names.h"
#include "store/table.h"

using namespace Qt::Literals::StringLiterals;

namespace browser {

void addToFavourites(store::Table &source, store::Table &favourites)
{
    namespace names = store::names;
    const QString pictures = u"Pictures"_s;
    // The favourites program changes the file while this program runs: test the names that the
    // file holds now, not the ones it held when the table was read.
    if (favourites.isOpen())
        favourites.refresh();
    else
        favourites.open();

    const QString name = source.fieldByName(names::Name).requiredText();
    const QString products = source.fieldByName(names::Products).text();
    const QString burn = source.fieldByName(names::Burn).text();
    const QString kalorii = source.fieldByName(names::Kalorii).text();
    const QString porcii = source.fieldByName(names::Porcii).text();
    const QString kuhnia = source.fieldByName(names::Kuhnia).text();
    const store::Field sourcePicture = source.fieldByName(pictures);
    const bool hasPicture = !sourcePicture.isNull();
    const QByteArray picture = sourcePicture.bytes();

    for (favourites.first(); !favourites.eof(); favourites.next()) {
        if (favourites.fieldByName(names::Name).text() == name) {
            shell::messages::warning(texts::favouriteExists);
            return;
        }
    }

    favourites.append();
    favourites.fieldByName(names::Name).setText(name);
    favourites.fieldByName(names::Products).setText(products);
    favourites.fieldByName(names::Burn).setText(burn);
    favourites.fieldByName(names::Kalorii).setText(kalorii);
    favourites.fieldByName(names::Porcii).setText(porcii);
    favourites.fieldByName(names::Kuhnia).setText(kuhnia);
    if (hasPicture)
        favourites.fieldByName(pictures).setBytes(picture);
    favourites.post();
    shell::messages::information(texts::favouriteAdded);
}

} // namespace browser
