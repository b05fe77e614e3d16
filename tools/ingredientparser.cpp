#include "ingredientparser.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

// Every spelling of a unit, and the unit it stands for. Weights and volumes in bigger units
// are converted by scale.
struct UnitSpelling
{
    QString unit;
    double scale = 1;
};

const QHash<QString, UnitSpelling> &unitSpellings()
{
    static const QHash<QString, UnitSpelling> table = [] {
        QHash<QString, UnitSpelling> t;
        const auto add = [&](const QString &unit, const QStringList &spellings, double scale = 1) {
            for (const QString &s : spellings)
                t.insert(s, {unit, scale});
        };
        add(u"г"_s, {u"г"_s, u"гр"_s, u"грама"_s});
        add(u"г"_s, {u"кг"_s, u"килограм"_s, u"килограма"_s}, 1000);
        add(u"мл"_s, {u"мл"_s});
        add(u"мл"_s, {u"л"_s, u"литър"_s, u"литра"_s}, 1000);
        add(u"мл"_s, {u"дл"_s}, 100);
        add(u"с.л."_s, {u"с.л."_s, u"супена лъжица"_s, u"супени лъжици"_s});
        add(u"ч.л."_s,
            {u"ч.л."_s, u"чаена лъжичка"_s, u"чаени лъжички"_s, u"чаена лъжица"_s, u"чаени лъжици"_s});
        add(u"ч.ч."_s, {u"ч.ч."_s, u"чаена чаша"_s, u"чаени чаши"_s, u"чаена чашка"_s});
        add(u"к.ч."_s, {u"к.ч."_s, u"кафена чаша"_s, u"кафени чаши"_s, u"кафена чашка"_s});
        add(u"брой"_s, {u"брой"_s, u"броя"_s, u"бр"_s});
        add(u"глава"_s, {u"глава"_s, u"глави"_s});
        add(u"скилидка"_s, {u"скилидка"_s, u"скилидки"_s});
        add(u"стрък"_s, {u"стрък"_s, u"стръка"_s, u"стръкове"_s});
        add(u"връзка"_s, {u"връзка"_s, u"връзки"_s});
        add(u"лист"_s, {u"лист"_s, u"листа"_s, u"листенца"_s});
        add(u"филия"_s, {u"филия"_s, u"филии"_s, u"филийка"_s, u"филийки"_s});
        add(u"пакет"_s, {u"пакет"_s, u"пакета"_s});
        add(u"пакетче"_s, {u"пакетче"_s, u"пакетчета"_s});
        add(u"кубче"_s, {u"кубче"_s, u"кубчета"_s});
        add(u"кутия"_s, {u"кутия"_s, u"кутии"_s});
        add(u"кофичка"_s, {u"кофичка"_s, u"кофички"_s});
        add(u"блокче"_s, {u"блокче"_s, u"блокчета"_s});
        add(u"шепа"_s, {u"шепа"_s, u"шепи"_s});
        add(u"щипка"_s, {u"щипка"_s, u"щипки"_s});
        add(u"бучка"_s, {u"бучка"_s, u"бучки"_s});
        add(u"половинка"_s, {u"половинка"_s, u"половинки"_s});
        add(u"парче"_s, {u"парче"_s, u"парчета"_s});
        add(u"резен"_s, {u"резен"_s, u"резена"_s, u"резенчета"_s});
        add(u"зърно"_s, {u"зърно"_s, u"зърна"_s});
        add(u"пръчица"_s, {u"пръчица"_s, u"пръчици"_s});
        add(u"см"_s, {u"см"_s});
        return t;
    }();
    return table;
}

// Words that tell the size of a piece; they are neither unit nor product.
const QStringList sizeWords = {u"малка"_s,  u"малък"_s,  u"малки"_s,  u"голяма"_s, u"голям"_s, u"големи"_s,
                               u"средна"_s, u"среден"_s, u"средни"_s, u"едри"_s,   u"едра"_s,  u"едър"_s,
                               u"дребни"_s, u"дребна"_s, u"цяла"_s,   u"цял"_s,    u"цели"_s,  u"тънки"_s,
                               u"тънка"_s,  u"тънък"_s,  u"дебели"_s, u"дебела"_s, u"дебел"_s};

double number(const QString &text)
{
    QString t = text;
    return t.replace(u',', u'.').toDouble();
}

// Reads numbers from the start of a text: "2", "1,5", "1/2", "1 1/2", "1 и 1/2", "½", and a
// range "2-3" as its middle.
class NumberReader final
{
public:
    explicit NumberReader(const QString &text) : m_text(text) {}

    std::optional<std::pair<double, qsizetype>> read()
    {
        for (const QString &prefix : {u"около "_s, u"общо "_s, u"по "_s}) {
            if (m_text.mid(m_at).startsWith(prefix))
                m_at += prefix.size();
        }
        std::optional<double> value = simple();
        if (!value)
            return std::nullopt;
        const qsizetype afterFirst = m_at;
        if (const auto more = fractionPart())
            *value += *more;
        else
            m_at = afterFirst;
        const qsizetype beforeRange = m_at;
        skipBlanks();
        if (m_at < m_text.size() && (m_text.at(m_at) == u'-' || m_text.at(m_at) == u'–')) {
            ++m_at;
            skipBlanks();
            if (const auto to = simple())
                value = (*value + *to) / 2;
            else
                m_at = beforeRange;
        } else {
            m_at = beforeRange;
        }
        skipBlanks();
        return std::pair{*value, m_at};
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text.at(m_at) == u' ')
            ++m_at;
    }
    QString digits(bool decimal)
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() &&
               (m_text.at(m_at).isDigit() ||
                (decimal && m_at > start && (m_text.at(m_at) == u',' || m_text.at(m_at) == u'.') &&
                 m_at + 1 < m_text.size() && m_text.at(m_at + 1).isDigit())))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }
    std::optional<double> vulgar()
    {
        if (m_at >= m_text.size())
            return std::nullopt;
        const QChar ch = m_text.at(m_at);
        const double value = ch == u'½' ? 0.5 : ch == u'¼' ? 0.25 : ch == u'¾' ? 0.75 : 0;
        if (value == 0)
            return std::nullopt;
        ++m_at;
        return value;
    }
    // "3", "1,5", "1/2" or "½".
    std::optional<double> simple()
    {
        if (const auto v = vulgar())
            return v;
        const QString whole = digits(true);
        if (whole.isEmpty())
            return std::nullopt;
        if (m_at < m_text.size() && m_text.at(m_at) == u'/' && !whole.contains(u',')) {
            ++m_at;
            const QString den = digits(false);
            if (den.isEmpty() || number(den) == 0)
                return std::nullopt;
            return number(whole) / number(den);
        }
        return number(whole);
    }
    // The "1/2" of "1 1/2" or "1 и 1/2", or the "½" of "1½".
    std::optional<double> fractionPart()
    {
        if (const auto v = vulgar())
            return v;
        skipBlanks();
        if (m_text.mid(m_at).startsWith(u"и "_s)) {
            m_at += 2;
            skipBlanks();
        }
        const QString num = digits(false);
        if (num.isEmpty() || m_at >= m_text.size() || m_text.at(m_at) != u'/')
            return std::nullopt;
        ++m_at;
        const QString den = digits(false);
        if (den.isEmpty() || number(den) == 0)
            return std::nullopt;
        return number(num) / number(den);
    }

    const QString &m_text;
    qsizetype m_at = 0;
};

std::optional<std::pair<double, qsizetype>> leadingNumber(const QString &text)
{
    return NumberReader(text).read();
}

// Splits "4 филета (около 600 г), нарязани" into the main text and its notes.
std::pair<QString, QStringList> withoutNotes(const QString &line)
{
    QString main;
    QStringList notes;
    int depth = 0;
    QString note;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch == u'(') {
            if (depth++ == 0)
                continue;
        } else if (ch == u')' && depth > 0) {
            if (--depth == 0) {
                notes.append(note);
                note.clear();
                continue;
            }
        }
        (depth > 0 ? note : main) += ch;
    }
    if (depth > 0)
        notes.append(note);
    // A comma between digits is a decimal comma; any other comma starts a note.
    for (qsizetype i = 0; i < main.size(); ++i) {
        if (main.at(i) != u',')
            continue;
        const bool decimal =
            i > 0 && i + 1 < main.size() && main.at(i - 1).isDigit() && main.at(i + 1).isDigit();
        if (!decimal) {
            notes.append(main.mid(i + 1));
            main.truncate(i);
            break;
        }
    }
    return {main.simplified(), notes};
}

// "около 600 г" or "по 160 г" in a note: the grams (or millilitres, taken as grams) it states.
std::optional<double> noteGrams(const QStringList &notes, double count)
{
    static const QRegularExpression weight(u"(?<each>по\\s+)?(?:около\\s+|общо\\s+)?"
                                           u"(?<n>\\d+(?:[.,]\\d+)?)(?:\\s*[-–]\\s*(?<to>\\d+(?:[.,]\\d+)?))?"
                                           u"\\s*(?<unit>кг|гр|г|мл|л)(?![а-я])"_s);
    for (const QString &note : notes) {
        const QRegularExpressionMatch m = weight.match(note);
        if (!m.hasMatch())
            continue;
        const QString unit = m.captured(u"unit");
        double grams = number(m.captured(u"n"));
        if (m.hasCaptured(u"to")) // a range counts as its middle
            grams = (grams + number(m.captured(u"to"))) / 2;
        grams *= unit == u"кг"_s || unit == u"л"_s ? 1000 : 1;
        static const QRegularExpression eachWord(u"всеки|всяка|всяко"_s);
        if (m.hasCaptured(u"each") || note.contains(eachWord)) // "по 160 г", "около 1 кг всеки"
            grams *= count;
        return grams;
    }
    return std::nullopt;
}

// A unit at the start of the words (one or two words long): its spelling's length in words.
std::optional<std::pair<UnitSpelling, int>> leadingUnit(const QStringList &tokens)
{
    if (tokens.size() >= 2) {
        if (const auto it = unitSpellings().constFind(tokens.at(0) + u' ' + tokens.at(1));
            it != unitSpellings().cend())
            return std::pair{*it, 2};
    }
    if (!tokens.isEmpty()) {
        QString word = tokens.at(0);
        if (word.endsWith(u'.') && !word.endsWith(u".л."_s) && !word.endsWith(u".ч."_s))
            word.chop(1); // "гр." and "бр."
        if (const auto it = unitSpellings().constFind(word); it != unitSpellings().cend())
            return std::pair{*it, 1};
    }
    return std::nullopt;
}

// The words that name the product, without the size words.
QStringList productWords(const QString &text)
{
    QStringList words = wordsOf(text);
    words.removeIf([](const QString &w) { return sizeWords.contains(w); });
    return words;
}

} // namespace

QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString word;
    const QString lower = text.toLower();
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar ch = lower.at(i);
        // A hyphen between letters joins one word: "кус-кус", "шам-фъстък".
        const bool joins =
            ch == u'-' && !word.isEmpty() && i + 1 < lower.size() && lower.at(i + 1).isLetter();
        if (ch.isLetter() || joins)
            word += ch;
        else if (!word.isEmpty())
            words.append(std::exchange(word, QString()));
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

std::optional<IngredientLine> parseIngredientLine(const QString &line)
{
    QString text = line.trimmed();
    if (text.startsWith(u"- "_s) || text.startsWith(u"• "_s))
        text = text.mid(2).trimmed();
    if (text.isEmpty() || text.endsWith(u':'))
        return std::nullopt;
    auto [main, notes] = withoutNotes(text.toLower());
    // Units written with a blank inside: "с. л." is "с.л.".
    static const QRegularExpression spacedUnit(u"(?<!\\S)([счк])\\.\\s+([лч])\\."_s);
    main.replace(spacedUnit, u"\\1.\\2."_s);
    static const QRegularExpression glued(u"^([\\d.,/½¼¾ –-]*\\d)(кг|гр|г|мл|л)(?![а-я])"_s);
    main.replace(glued, u"\\1 \\2"_s); // "500г"

    IngredientLine ingredient;
    double count = 1;
    QString rest = main;
    if (const auto lead = leadingNumber(main)) {
        count = lead->first;
        rest = main.mid(lead->second);
    } else if (main.startsWith(u"половин "_s)) {
        count = 0.5;
        rest = main.mid(8);
    } else {
        // A count inside the line: "сок от 1 лимон", "кората на 1/2 лимон".
        static const QRegularExpression inner(
            u"^(?<before>.*?\\S)\\s+(?<num>\\d+(?:/\\d+)?|половин)\\s+(?<after>\\S.*)$"_s);
        const QRegularExpressionMatch m = inner.match(main);
        QStringList tokens = main.split(u' ', Qt::SkipEmptyParts);
        if (m.hasMatch()) {
            const QString number = m.captured(u"num");
            count = number == u"половин"_s ? 0.5 : leadingNumber(number)->first;
            rest = m.captured(u"before") + u' ' + m.captured(u"after");
            ingredient.quantity = Quantity{count, u"брой"_s};
            ingredient.words = productWords(rest);
            return ingredient;
        }
        if (const auto unit = leadingUnit(tokens); unit && unit->first.unit == u"щипка"_s) {
            ingredient.quantity = Quantity{1, u"щипка"_s}; // "щипка сол"
            ingredient.words = productWords(tokens.mid(1).join(u' '));
            return ingredient;
        }
        ingredient.words = productWords(main);
        return ingredient;
    }
    QStringList tokens = rest.split(u' ', Qt::SkipEmptyParts);
    while (!tokens.isEmpty() && sizeWords.contains(tokens.first()))
        tokens.removeFirst();
    Quantity quantity{count, u"брой"_s};
    if (const auto unit = leadingUnit(tokens)) {
        quantity = {count * unit->first.scale, unit->first.unit};
        tokens = tokens.mid(unit->second);
    }
    ingredient.quantity = quantity;
    const QString product = tokens.join(u' ');
    if (quantity.unit != u"г"_s && quantity.unit != u"мл"_s) // also "4 филета по 180 г"
        ingredient.statedGrams = noteGrams(notes + QStringList{product}, count);
    ingredient.words = productWords(product);
    return ingredient;
}

} // namespace databuilder
