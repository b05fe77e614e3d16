#pragma once

#include <QString>

#include <stdexcept>

namespace text {

// The one family of the suite's own failures: each carries the text the user is shown, and the
// general error handler shows exactly that text.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace text
