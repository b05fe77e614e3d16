// Usage: store_writer <working folder> <rows> <tag>
//        store_writer <working folder> once <name>
// The first form appends rows to kitchen and rewrites the calories of the first row, as another
// running program would. The second adds one recipe of that name to kitchen unless the name is
// there, as the programs add a favourite or an own recipe; it exits with 3 when the name was there.
// Both exit non-zero with the store's message on any failure.
#include "store/connection.h"
#include "store/errors.h"
#include "store/names.h"
#include "store/table.h"
#include "store/uniquename.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QDir::setCurrent(args[1]);
    try {
        store::Connection connection(
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_recepies.rec;Persist Security Info=False"_s);
        store::Table table(&connection);
        table.setTableName(store::names::kitchen);
        if (args[2] == u"once"_s)
            return store::appendUnlessNamed(table, args[3], [] {}) ? 0 : 3;
        table.open();
        for (int i = 0; i < args[2].toInt(); ++i) {
            table.append();
            table.fieldByName(store::names::Name).setText(u"%1-%2"_s.arg(args[3]).arg(i));
            table.post();
            table.first();
            table.edit();
            table.fieldByName(store::names::Kalorii).setText(args[3]);
            table.post();
        }
    } catch (const store::StoreError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
