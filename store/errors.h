#pragma once

#include "text/error.h"

#include <QString>

namespace store {

// Every failure of the store carries the text the user is shown.
class StoreError : public text::Error
{
public:
    using text::Error::Error;
};

// A NULL read where a text is required.
class ConversionError final : public StoreError
{
public:
    ConversionError()
        : StoreError(QStringLiteral("Could not convert variant of type (Null) into type (String)"))
    {}
};

} // namespace store
