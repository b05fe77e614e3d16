// Feeds arbitrary bytes to the MealMaster import: charset detection, decoding and the reader, and
// writes whatever it read back out. Any crash, sanitizer report or hang is a fault of the reader.

#include "exchange/charset.h"
#include "exchange/errors.h"
#include "exchange/mealmaster.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        const QList<exchange::Recipe> recipes =
            exchange::readMealMaster(exchange::decodeText(bytes), QStringLiteral("f"));
        exchange::readMealMaster(exchange::writeMealMaster(recipes), QStringLiteral("g"));
    } catch (const exchange::ParseError &) {
        // a broken file is reported, which is right
    }
    return 0;
}
