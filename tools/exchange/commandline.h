#pragma once

#include "exchange/charset.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <variant>

namespace exchangetool {

struct ImportCommand
{
    QStringList files;
    QString database;
    QString table;
    std::optional<exchange::Charset> charset;
};

struct ExportCommand
{
    QString database;
    QString table;
    QStringList names;
    QString file;
};

struct HelpCommand
{
};

// Arguments that do not make a command; the text says what is wrong.
class UsageError final : public std::runtime_error
{
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

using Command = std::variant<HelpCommand, ImportCommand, ExportCommand>;

// The command that the arguments (without the program's name) give; throws UsageError.
Command parseCommandLine(const QStringList &arguments);

} // namespace exchangetool
