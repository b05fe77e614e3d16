#pragma once

#include <QString>

#include <stdexcept>

namespace store {

// Every failure of the store carries the text the user is shown.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

// A NULL read where a text is required.
class ConversionError final : public StoreError
{
public:
    ConversionError() : StoreError(QStringLiteral("Could not convert variant of type (Null) into type (String)")) {}
};

} // namespace store
