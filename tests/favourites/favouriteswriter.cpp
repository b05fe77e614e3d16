// Another program appending favourites, as the cookbook does, through the store: one row after
// another, each reported on standard output once it is committed, until a file named "stop"
// appears in the working folder (or after a bounded number of rows).
#include "store/connection.h"
#include "store/names.h"
#include "store/table.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        store::Connection connection(
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_favorites.rec;Persist Security Info=False"_s);
        store::Table favourites(&connection);
        favourites.setTableName(store::names::favorites);
        favourites.open();
        for (int n = 1; n <= 5000 && !QFile::exists(u"stop"_s); ++n) {
            favourites.append();
            favourites.fieldByName(store::names::Name).setText(u"Писател %1"_s.arg(n));
            favourites.fieldByName(store::names::Products).setText(u"продукти"_s);
            favourites.fieldByName(u"Pictures"_s).setBytes(QByteArray(3000, char(n)));
            favourites.post();
            std::printf("%d\n", n);
            std::fflush(stdout);
            QThread::msleep(2);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
