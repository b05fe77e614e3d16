#include "rtfreader.h"

#include "safetext.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace text::rtf {

namespace {

// Bytes are windows-1251 unless the file names another code page.
constexpr int defaultCodePage = 1251;
// Deeper groups share their parent's state, so nesting cannot eat memory.
constexpr qsizetype maxGroupDepth = 1000;
constexpr int twipsPerPixel = 15;
constexpr int maxIndentPixels = 1000;
constexpr int maxFontNameLength = 64;
// More stand-in characters after a Unicode escape than any writer puts there.
constexpr int maxFallbackLength = 16;
constexpr qint64 maxParameter = 1 << 30;

// The code page of the bytes written in a font of the given character set; 0 for the file's own.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

// The 256 characters of a single-byte code page, looked up once each.
class CodePages
{
public:
    // Empty for a code page this desktop cannot decode.
    const QString &table(int codePage)
    {
        auto it = m_tables.find(codePage);
        if (it == m_tables.end())
            it = m_tables.insert(codePage, build(codePage));
        return *it;
    }

private:
    static QString build(int codePage)
    {
        const QByteArray name = "windows-" + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid())
            return {};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QString text = decoder.decode(all);
        return text.size() == 256 ? text : QString();
    }

    QHash<int, QString> m_tables;
};

enum class Destination { Text, FontTable, ColourTable, Skipped };

struct CharacterState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;       // the file's default font
    int halfPoints = 0;  // the view's own size
    int colour = -1;     // the view's own colour
    int background = -1; // none
    bool operator==(const CharacterState &) const = default;
};

struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;
};

struct GroupState
{
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // characters that stand in for each Unicode escape
};

struct Font
{
    QString name;
    int codePage = 0;
};

// Groups whose content is never shown.
bool isSkippedDestination(QByteArrayView word)
{
    static const QByteArrayView skipped[] = {"annotation",   "colorschememapping",
                                             "datastore",    "fldinst",
                                             "filetbl",      "footer",
                                             "footerf",      "footerl",
                                             "footerr",      "footnote",
                                             "generator",    "header",
                                             "headerf",      "headerl",
                                             "headerr",      "info",
                                             "latentstyles", "listoverridetable",
                                             "listtable",    "nonshppict",
                                             "object",       "pict",
                                             "revtbl",       "rsidtbl",
                                             "stylesheet",   "themedata",
                                             "xmlnstbl"};
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the bytes, left to right; every step moves on by at least one byte.
class Reader
{
public:
    Reader(QByteArrayView in, Sink &sink) : m_in(in), m_sink(sink) {}

    void run()
    {
        bool open = true;
        while (open && m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                open = closeGroup(); // after the file's outermost group nothing is shown
                break;
            case '\\':
                escape();
                break;
            case '\r':
            case '\n':
                break;
            default:
                textByte(uchar(c));
            }
        }
        finish(); // a file cut short shows what came before the cut
    }

private:
    // ---- reading ----

    void openGroup()
    {
        m_fallbackLeft = 0;
        if (qsizetype(m_stack.size()) >= maxGroupDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
    }

    // False when the outermost group closed.
    bool closeGroup()
    {
        m_fallbackLeft = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return true;
        }
        if (m_state.destination == Destination::FontTable)
            commitFontName();
        if (m_stack.size() <= 1)
            return false;
        m_state = m_stack.back();
        m_stack.pop_back();
        return true;
    }

    void escape()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_pos;
        if (c == '\'') {
            hexByte();
            return;
        }
        if (takeFallback())
            return;
        switch (c) {
        case '*':
            m_state.destination = Destination::Skipped; // a group that readers may skip
            break;
        case '{':
        case '}':
        case '\\':
            character(QLatin1Char(c));
            break;
        case '~':
            character(QChar::Nbsp);
            break;
        case '_':
            character(u'\u2011'); // non-breaking hyphen
            break;
        case '\t':
            character(u'\t');
            break;
        case '\r':
        case '\n':
            endParagraph();
            break;
        default:
            break; // optional hyphens and symbols without text
        }
    }

    void hexByte()
    {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
            value = value * 16 + hexValue(m_in[m_pos++]);
            ++digits;
        }
        if (digits < 2 || takeFallback())
            return; // a byte cut short is no character
        character(decoded(uchar(value)));
    }

    void textByte(uchar byte)
    {
        if (byte < 0x20 && byte != '\t')
            return;
        if (takeFallback())
            return;
        character(decoded(byte));
    }

    void controlWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const QByteArrayView word = m_in.sliced(start, std::min<qsizetype>(m_pos - start, 32));
        std::optional<int> parameter;
        const bool negative = m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1]);
        if (negative)
            ++m_pos;
        if (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            qint64 value = 0;
            while (m_pos < m_in.size() && isDigit(m_in[m_pos]))
                value = std::min(value * 10 + (m_in[m_pos++] - '0'), maxParameter);
            parameter = int(negative ? -value : value);
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        if (word == "bin") {
            // Raw bytes follow that are no text.
            m_pos += std::min<qsizetype>(std::max(parameter.value_or(0), 0), m_in.size() - m_pos);
            return;
        }
        if (takeFallback())
            return;
        act(word, parameter);
    }

    // ---- meaning ----

    void act(QByteArrayView word, std::optional<int> parameter)
    {
        const int value = parameter.value_or(1);
        if (m_state.destination == Destination::Skipped)
            return;
        if (word == "fonttbl") {
            m_state.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            m_state.destination = Destination::ColourTable;
        } else if (isSkippedDestination(word)) {
            m_state.destination = Destination::Skipped;
        } else if (word == "ansicpg") {
            if (!m_codePages.table(value).isEmpty())
                m_codePage = value;
        } else if (word == "deff") {
            m_defaultFont = value;
        } else if (word == "uc") {
            m_state.fallbackLength = std::clamp(value, 0, maxFallbackLength);
        } else if (word == "u" && parameter) {
            const int code = value < 0 ? value + 0x10000 : value;
            character(code >= 0 && code <= 0xFFFF ? QChar(char16_t(code))
                                                  : QChar(QChar::ReplacementCharacter));
            m_fallbackLeft = m_state.fallbackLength;
        } else if (m_state.destination == Destination::FontTable) {
            fontTableWord(word, value);
        } else if (m_state.destination == Destination::ColourTable) {
            colourTableWord(word, value);
        } else {
            textWord(word, parameter, value);
        }
    }

    void fontTableWord(QByteArrayView word, int value)
    {
        if (word == "f") {
            commitFontName();
            m_definedFont = value;
            m_fonts[value];
        } else if (word == "fcharset") {
            m_fonts[m_definedFont].codePage = codePageOfCharset(value);
        }
    }

    void colourTableWord(QByteArrayView word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            m_colour.red = component;
        else if (word == "green")
            m_colour.green = component;
        else if (word == "blue")
            m_colour.blue = component;
        else
            return;
        m_colourGiven = true;
    }

    void textWord(QByteArrayView word, std::optional<int> parameter, int value)
    {
        CharacterState &c = m_state.character;
        ParagraphState &p = m_state.paragraph;
        const bool on = value != 0;
        if (word == "par" || word == "sect" || word == "page" || word == "row")
            endParagraph();
        else if (word == "line")
            character(QChar::LineSeparator);
        else if (word == "tab" || word == "cell")
            character(u'\t');
        else if (word == "emdash")
            character(u'\u2014');
        else if (word == "endash")
            character(u'\u2013');
        else if (word == "bullet")
            character(u'\u2022');
        else if (word == "lquote")
            character(u'\u2018');
        else if (word == "rquote")
            character(u'\u2019');
        else if (word == "ldblquote")
            character(u'\u201C');
        else if (word == "rdblquote")
            character(u'\u201D');
        else if (word == "emspace")
            character(u'\u2003');
        else if (word == "enspace")
            character(u'\u2002');
        else if (word == "b")
            c.bold = on;
        else if (word == "i")
            c.italic = on;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "ulth" ||
                 word == "ulw" || word == "ulwave")
            c.underline = on;
        else if (word == "ulnone")
            c.underline = false;
        else if (word == "plain")
            c = CharacterState{};
        else if (word == "f")
            c.font = value;
        else if (word == "fs")
            c.halfPoints = std::max(parameter.value_or(24), 0);
        else if (word == "cf")
            c.colour = value;
        else if (word == "highlight" || word == "cb")
            c.background = value;
        else if (word == "pard")
            p = ParagraphState{};
        else if (word == "ql")
            p.alignment = Qt::AlignLeft;
        else if (word == "qc")
            p.alignment = Qt::AlignHCenter;
        else if (word == "qr")
            p.alignment = Qt::AlignRight;
        else if (word == "qj")
            p.alignment = Qt::AlignJustify;
        else if (word == "li")
            p.leftTwips = value;
        else if (word == "ri")
            p.rightTwips = value;
        else if (word == "fi")
            p.firstLineTwips = value;
    }

    // A Unicode escape is followed by characters for readers without Unicode: they are not shown.
    bool takeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    QChar decoded(uchar byte)
    {
        if (byte < 0x80)
            return QLatin1Char(char(byte));
        const int font =
            m_state.destination == Destination::FontTable ? m_definedFont : fontOf(m_state.character);
        const auto it = m_fonts.constFind(font);
        const int fontCodePage = it == m_fonts.constEnd() ? 0 : it->codePage;
        const QString &table = m_codePages.table(fontCodePage ? fontCodePage : m_codePage);
        return table.isEmpty() ? QChar(QChar::ReplacementCharacter) : table.at(byte);
    }

    void character(QChar c)
    {
        switch (m_state.destination) {
        case Destination::Text:
            if (!(m_state.character == m_pendingFormat)) {
                flush();
                m_pendingFormat = m_state.character;
            }
            m_pending += c;
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFontName();
            else if (m_fontName.size() < maxFontNameLength)
                m_fontName += c;
            break;
        case Destination::ColourTable:
            if (c == u';') {
                m_colours.push_back(m_colourGiven ? std::optional<Colour>(m_colour) : std::nullopt);
                m_colour = Colour{};
                m_colourGiven = false;
            }
            break;
        case Destination::Skipped:
            break;
        }
    }

    void commitFontName()
    {
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        if (!name.isEmpty())
            m_fonts[m_definedFont].name = name;
    }

    // ---- the document ----

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_sink.text(m_safe(m_pending), charFormat(m_pendingFormat));
        m_pending.clear();
    }

    void endParagraph()
    {
        if (m_state.destination != Destination::Text)
            return;
        flush();
        m_safe.paragraphEnded();
        m_sink.paragraphEnd(paragraphFormat(m_state.paragraph), charFormat(m_state.character));
    }

    void finish()
    {
        flush();
        m_sink.finish(paragraphFormat(m_state.paragraph));
    }

    CharFormat charFormat(const CharacterState &c) const
    {
        CharFormat format;
        format.bold = c.bold;
        format.italic = c.italic;
        format.underline = c.underline;
        if (c.halfPoints > 0)
            format.halfPoints = std::clamp(c.halfPoints, 2, 800);
        if (const auto font = m_fonts.constFind(fontOf(c)); font != m_fonts.constEnd())
            format.font = font->name;
        format.colour = colourAt(c.colour);
        format.background = colourAt(c.background);
        return format;
    }

    int fontOf(const CharacterState &c) const { return c.font >= 0 ? c.font : m_defaultFont; }

    std::optional<Colour> colourAt(int index) const
    {
        if (index < 0 || index >= int(m_colours.size()))
            return std::nullopt;
        return m_colours[size_t(index)];
    }

    static ParagraphFormat paragraphFormat(const ParagraphState &p)
    {
        const auto pixels = [](int twips, int least) {
            return std::clamp(twips / twipsPerPixel, least, maxIndentPixels);
        };
        return {p.alignment, pixels(p.leftTwips, 0), pixels(p.rightTwips, 0),
                pixels(p.firstLineTwips, -maxIndentPixels)};
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    Sink &m_sink;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    qsizetype m_overflow = 0; // groups deeper than the stack keeps
    int m_fallbackLeft = 0;

    CodePages m_codePages;
    int m_codePage = defaultCodePage;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    int m_definedFont = 0; // the font table entry being read
    QString m_fontName;
    std::vector<std::optional<Colour>> m_colours;
    Colour m_colour;
    bool m_colourGiven = false;

    QString m_pending; // text not yet in the document, all in one format
    CharacterState m_pendingFormat;
    SafeText m_safe;
};

} // namespace

bool isRichText(QByteArrayView bytes)
{
    return bytes.startsWith("{\\rtf");
}

void read(QByteArrayView bytes, Sink &sink)
{
    Reader(bytes, sink).run();
}

} // namespace text::rtf
