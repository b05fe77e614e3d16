#include "commandline.h"

#include "texts.h"

#include "exchange/recipefile.h"
#include "exchange/texts.h"
#include "store/names.h"

using namespace Qt::Literals::StringLiterals;

namespace exchangetool {

namespace {

bool isOption(const QString &argument)
{
    return argument.startsWith(u"--"_s);
}

// Walks the arguments after the command word.
class Arguments
{
public:
    explicit Arguments(const QStringList &arguments) : m_arguments(arguments) {}
    bool atEnd() const { return m_at >= m_arguments.size(); }
    QString next() { return m_arguments.at(m_at++); }
    QString valueOf(const QString &option)
    {
        if (atEnd() || isOption(m_arguments.at(m_at)))
            throw UsageError(texts::missingValue.arg(option));
        return next();
    }
    // The values up to the next option.
    QStringList valuesOf(const QString &option)
    {
        QStringList values{valueOf(option)};
        while (!atEnd() && !isOption(m_arguments.at(m_at)))
            values << next();
        return values;
    }

private:
    QStringList m_arguments;
    qsizetype m_at = 1;
};

void require(const QString &value, const QString &option)
{
    if (value.isEmpty())
        throw UsageError(texts::missingOption.arg(option));
}

ImportCommand parseImport(Arguments arguments)
{
    ImportCommand command{{}, {}, store::names::myRecipes, std::nullopt};
    while (!arguments.atEnd()) {
        const QString argument = arguments.next();
        if (argument == u"--into"_s) {
            command.database = arguments.valueOf(argument);
        } else if (argument == u"--table"_s) {
            command.table = arguments.valueOf(argument);
        } else if (argument == u"--encoding"_s) {
            const QString name = arguments.valueOf(argument);
            command.charset = exchange::charsetNamed(name);
            if (!command.charset)
                throw UsageError(exchange::texts::unknownCharset.arg(name));
        } else if (isOption(argument)) {
            throw UsageError(texts::unknownOption.arg(argument));
        } else {
            command.files << argument;
        }
    }
    if (command.files.isEmpty())
        throw UsageError(texts::noFiles);
    require(command.database, u"--into"_s);
    return command;
}

ExportCommand parseExport(Arguments arguments)
{
    ExportCommand command;
    QStringList databases;
    while (!arguments.atEnd()) {
        const QString argument = arguments.next();
        if (argument == u"--table"_s)
            command.table = arguments.valueOf(argument);
        else if (argument == u"--name"_s)
            command.names << arguments.valuesOf(argument);
        else if (argument == u"--to"_s)
            command.file = arguments.valueOf(argument);
        else if (isOption(argument))
            throw UsageError(texts::unknownOption.arg(argument));
        else
            databases << argument;
    }
    if (databases.size() != 1)
        throw UsageError(texts::oneDatabase);
    command.database = databases.first();
    require(command.table, u"--table"_s);
    require(command.file, u"--to"_s);
    if (!exchange::formatOfFileName(command.file))
        throw UsageError(exchange::texts::unknownFormat.arg(command.file));
    return command;
}

} // namespace

Command parseCommandLine(const QStringList &arguments)
{
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s))
        return HelpCommand{};
    if (arguments.isEmpty())
        throw UsageError(texts::noCommand);
    if (arguments.first() == u"import"_s)
        return parseImport(Arguments(arguments));
    if (arguments.first() == u"export"_s)
        return parseExport(Arguments(arguments));
    throw UsageError(texts::unknownCommand.arg(arguments.first()));
}

} // namespace exchangetool
