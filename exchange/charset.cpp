#include "charset.h"

#include "text/cp1251.h"

#include <QStringDecoder>

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");

struct DetectorCloser
{
    void operator()(UCharsetDetector *detector) const { ucsdet_close(detector); }
};

bool icuFindsUtf8(QByteArrayView bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    // The detector looks at the start of the text; that is enough to tell UTF-8.
    const auto sample = bytes.first(qMin<qsizetype>(bytes.size(), 64 * 1024));
    ucsdet_setText(detector.get(), sample.data(), int32_t(sample.size()), &status);
    const UCharsetMatch *match = ucsdet_detect(detector.get(), &status);
    if (U_FAILURE(status) || !match)
        return false;
    const char *name = ucsdet_getName(match, &status);
    return U_SUCCESS(status) && name && qstrcmp(name, "UTF-8") == 0;
}

// Cyrillic letters fill 0x80-0xAF and 0xE0-0xF1 in CP866, 0xC0-0xFF in windows-1251. The lower
// case letters that windows-1251 puts in 0xF0-0xFF and its capitals in 0xC0-0xDF are box-drawing
// signs in CP866; the letters а-п that CP866 puts in 0xA0-0xAF are rare signs in windows-1251.
bool looksLikeCp866(QByteArrayView bytes)
{
    qsizetype cp866Letters = 0;
    qsizetype windowsLetters = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0xAF)
            ++cp866Letters;
        else if ((b >= 0xC0 && b <= 0xDF) || b >= 0xF2)
            ++windowsLetters;
    }
    return cp866Letters > windowsLetters;
}

} // namespace

std::optional<Charset> charsetNamed(QStringView name)
{
    const QString key = name.trimmed().toString().toLower();
    if (key == u"utf-8"_s || key == u"utf8"_s)
        return Charset::Utf8;
    if (key == u"windows-1251"_s || key == u"cp1251"_s)
        return Charset::Windows1251;
    if (key == u"cp866"_s || key == u"ibm866"_s)
        return Charset::Cp866;
    return std::nullopt;
}

Charset detectCharset(QByteArrayView bytes)
{
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || bytes.startsWith(utf8Mark) || icuFindsUtf8(bytes))
        return Charset::Utf8;
    return looksLikeCp866(bytes) ? Charset::Cp866 : Charset::Windows1251;
}

QString decodeText(QByteArrayView bytes, std::optional<Charset> charset)
{
    switch (charset.value_or(detectCharset(bytes))) {
    case Charset::Utf8:
        if (bytes.startsWith(utf8Mark))
            bytes = bytes.sliced(utf8Mark.size());
        return QString::fromUtf8(bytes);
    case Charset::Windows1251:
        return text::cp1251::decode(bytes);
    case Charset::Cp866:
        break;
    }
    QStringDecoder decoder("IBM866");
    return decoder(bytes);
}

} // namespace exchange
