// Feeds arbitrary bytes to the JSON-LD import, as a .json file and as an HTML page: charset
// detection, the script blocks, the JSON reader, recipes, steps and pictures (data: URIs are
// decoded and converted), and writes whatever it read back out. Any crash, sanitizer report or
// hang is a fault of the reader.

#include "exchange/charset.h"
#include "exchange/errors.h"
#include "exchange/jsonld.h"

#include <QByteArrayView>
#include <QDir>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "jsonld_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = exchange::decodeText(QByteArrayView(data, qsizetype(size)));
    // Local picture paths resolve in a folder that has none.
    const exchange::Origin origin{QStringLiteral("f"), 1, QDir(QStringLiteral("/nonexistent"))};
    for (const auto read : {exchange::readJsonLd, exchange::readHtmlPage}) {
        try {
            exchange::writeJsonLd(read(text, origin));
        } catch (const exchange::ParseError &) {
            // malformed JSON is reported, which is right
        }
    }
    return 0;
}
