// cookbook-exchange: recipes from MealMaster and JSON-LD files into a recipe table, and rows of a
// table out to such a file. Exit status 0 on success, 1 when the work fails, 2 for bad arguments.

#include "commandline.h"
#include "texts.h"

#include "exchange/recipefile.h"
#include "exchange/storeexchange.h"
#include "store/connection.h"
#include "text/error.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace exchangetool {

namespace {

enum ExitStatus { succeeded = 0, failed = 1, badArguments = 2 };

void print(FILE *stream, const QString &text)
{
    QTextStream out(stream);
    out << text << u'\n';
}

int run(const ImportCommand &command)
{
    QList<exchange::Recipe> recipes;
    for (const QString &file : command.files)
        recipes << exchange::readRecipeFile(file, command.charset);
    store::Connection connection(exchange::connectionStringFor(command.database));
    print(stdout, exchange::importSummary(exchange::importRecipes(connection, command.table, recipes)));
    return succeeded;
}

int run(const ExportCommand &command)
{
    store::Connection connection(exchange::connectionStringFor(command.database));
    const QList<exchange::Recipe> recipes =
        exchange::readRecipeRows(connection, command.table, command.names);
    exchange::writeRecipeFile(command.file, recipes);
    print(stdout, texts::exported.arg(recipes.size()));
    return succeeded;
}

int run(const HelpCommand &)
{
    print(stdout, texts::help);
    return succeeded;
}

} // namespace

} // namespace exchangetool

int main(int argc, char *argv[])
{
    using namespace exchangetool;
    const QCoreApplication application(argc, argv);
    try {
        const Command command = parseCommandLine(QCoreApplication::arguments().mid(1));
        return std::visit([](const auto &c) { return run(c); }, command);
    } catch (const UsageError &e) {
        print(stderr, texts::prefix + e.message() + texts::seeHelp);
        return badArguments;
    } catch (const text::Error &e) {
        print(stderr, texts::prefix + e.message());
        return failed;
    } catch (const std::exception &e) {
        print(stderr, texts::prefix + QString::fromUtf8(e.what()));
        return failed;
    }
}
