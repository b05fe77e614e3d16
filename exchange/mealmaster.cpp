#include "mealmaster.h"

#include "errors.h"
#include "steps.h"
#include "texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace exchange {

namespace {

// The fixed columns of an ingredient line: amount (7), blank, unit (2), blank, text (28).
constexpr int amountWidth = 7;
constexpr int unitAt = 8;
constexpr int textAt = 11;
constexpr int textWidth = 28;
// The second column of a two-column list starts after the first one's 39 characters and one
// blank, or two in some programs' files.
constexpr std::array<int, 2> secondColumnStarts{40, 41};
constexpr int directionsWidth = 74;

bool isSeparator(QStringView line)
{
    return line.startsWith(u"MMMMM") || line.startsWith(u"-----");
}

// The text of a separator line ("MMMMM-----SAUCE-----" gives "SAUCE"); empty for an end line.
QString separatorText(QStringView line)
{
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && (line.at(from) == u'M' || line.at(from) == u'-'))
        ++from;
    while (to > from && (line.at(to - 1) == u'M' || line.at(to - 1) == u'-'))
        --to;
    return line.sliced(from, to - from).trimmed().toString();
}

std::optional<QString> headerValue(QStringView line, QStringView key)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(key, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView rest = trimmed.sliced(key.size()).trimmed();
    if (!rest.startsWith(u':'))
        return std::nullopt;
    return rest.sliced(1).trimmed().toString();
}

bool isTitleLine(QStringView line)
{
    return headerValue(line, u"Title").has_value();
}

struct Ingredient
{
    QString text;
    bool continuation = false;
};

// One ingredient in the fixed columns, or nothing when the field is not laid out as one.
std::optional<Ingredient> ingredientIn(QStringView field)
{
    if (field.trimmed().isEmpty())
        return std::nullopt;
    const QStringView amount = field.first(qMin<qsizetype>(field.size(), amountWidth));
    for (const QChar c : amount) {
        if (!c.isDigit() && c != u' ' && c != u'.' && c != u'/')
            return std::nullopt;
    }
    if (field.size() > amountWidth && field.at(amountWidth) != u' ')
        return std::nullopt;
    const QStringView unit = field.mid(unitAt, 2);
    for (const QChar c : unit) {
        if (!c.isLetter() && c != u' ')
            return std::nullopt;
    }
    if (field.size() > textAt - 1 && field.at(textAt - 1) != u' ')
        return std::nullopt;
    QStringView text = field.mid(textAt);
    Ingredient ingredient;
    if (amount.trimmed().isEmpty() && unit.trimmed().isEmpty() && text.startsWith(u'-')) {
        ingredient.continuation = true;
        text = text.sliced(1);
    }
    QStringList parts;
    for (const QStringView part : {amount.trimmed(), unit.trimmed(), text.trimmed()}) {
        if (!part.isEmpty())
            parts << part.toString();
    }
    ingredient.text = parts.join(u' ');
    return ingredient;
}

// A second column starts there when an ingredient begins there whose text, if any, starts in the
// text column: one column early, the text would start with a blank.
bool hasSecondColumnAt(QStringView line, int start)
{
    if (line.size() <= start || line.at(start - 1) != u' ')
        return false;
    const QStringView field = line.sliced(start);
    return ingredientIn(field).has_value() && (field.size() <= textAt || field.at(textAt) != u' ');
}

// Where the second column of a run of ingredient lines starts; none for one column.
std::optional<int> secondColumnOf(const QStringList &lines)
{
    std::optional<int> best;
    qsizetype bestCount = 0;
    for (const int start : secondColumnStarts) {
        const auto count = std::count_if(lines.cbegin(), lines.cend(), [start](const QString &line) {
            return hasSecondColumnAt(line, start);
        });
        if (count > bestCount) {
            best = start;
            bestCount = count;
        }
    }
    return best;
}

// Splits a text at single blanks between words into pieces of at most `width` characters where
// it can; joined again with one blank between them they give the text back.
QStringList wrapped(const QString &text, qsizetype width)
{
    const auto isBreak = [](const QString &t, qsizetype i) {
        return t.at(i) == u' ' && i > 0 && i + 1 < t.size() && t.at(i - 1) != u' ' && t.at(i + 1) != u' ';
    };
    QStringList pieces;
    QString rest = text;
    while (rest.size() > width) {
        qsizetype cut = -1;
        for (qsizetype i = width; i > 0 && cut < 0; --i) {
            if (isBreak(rest, i))
                cut = i;
        }
        for (qsizetype i = width + 1; i < rest.size() && cut < 0; ++i) {
            if (isBreak(rest, i))
                cut = i;
        }
        if (cut < 0)
            break;
        pieces << rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    pieces << rest;
    return pieces;
}

// Reads one recipe after another, line by line.
class Reader
{
public:
    Reader(const QString &text, const QString &fileName) : m_fileName(fileName)
    {
        QString normalised = text;
        normalised.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        for (const QStringView line : QStringView(normalised).split(u'\n')) {
            qsizetype end = line.size();
            while (end > 0 && line.at(end - 1).isSpace())
                --end;
            m_lines << line.first(end).toString();
        }
    }

    QList<Recipe> read()
    {
        for (m_at = 0; m_at < m_lines.size(); ++m_at) {
            if (startsRecipe(m_at))
                readRecipe();
        }
        return m_recipes;
    }

private:
    enum class Part { Header, Ingredients, Directions };

    bool startsRecipe(qsizetype at) const
    {
        if (!isSeparator(m_lines.at(at)))
            return false;
        for (qsizetype next = at + 1; next < m_lines.size(); ++next) {
            if (!m_lines.at(next).isEmpty())
                return isTitleLine(m_lines.at(next));
        }
        return false;
    }

    void readRecipe()
    {
        const qsizetype start = m_at;
        m_recipe = Recipe();
        m_recipe.source = u"%1:%2"_s.arg(m_fileName).arg(start + 1);
        m_products.clear();
        m_steps.clear();
        m_block.clear();
        m_paragraph.clear();
        m_mayContinue = false;
        Part part = Part::Header;
        for (++m_at; m_at < m_lines.size(); ++m_at) {
            const QString &line = m_lines.at(m_at);
            if (isSeparator(line) && startsRecipe(m_at))
                break; // the next recipe begins before this one was closed
            if (isSeparator(line) && separatorText(line).isEmpty()) {
                finishRecipe();
                return;
            }
            if (part == Part::Header && !readHeaderLine(line))
                part = Part::Ingredients;
            if (part == Part::Ingredients && !readIngredientLine(line)) {
                flushBlock();
                part = Part::Directions;
            }
            if (part == Part::Directions)
                readDirectionLine(line);
        }
        throw ParseError(m_fileName, int(start + 1), texts::recipeCutShort.arg(m_recipe.name));
    }

    bool readHeaderLine(const QString &line)
    {
        if (line.isEmpty())
            return true;
        if (const auto title = headerValue(line, u"Title"))
            m_recipe.name = *title;
        else if (const auto categories = headerValue(line, u"Categories"))
            m_recipe.category = *categories;
        else if (const auto yield = headerValue(line, u"Yield"))
            m_recipe.porcii = *yield;
        else if (const auto servings = headerValue(line, u"Servings"))
            m_recipe.porcii = *servings;
        else
            return false;
        return true;
    }

    bool readIngredientLine(const QString &line)
    {
        if (line.isEmpty()) {
            flushBlock();
            return true;
        }
        if (isSeparator(line)) {
            flushBlock();
            m_products << separatorText(line);
            m_mayContinue = false;
            return true;
        }
        if (!ingredientIn(line))
            return false;
        m_block << line;
        return true;
    }

    // A run of ingredient lines: in two columns, the first column is read down before the second.
    void flushBlock()
    {
        const std::optional<int> second = secondColumnOf(m_block);
        QList<Ingredient> ingredients;
        for (const QString &line : std::as_const(m_block)) {
            const QStringView first =
                second ? QStringView(line).first(qMin<qsizetype>(line.size(), *second - 1)) : line;
            if (const auto ingredient = ingredientIn(first))
                ingredients << *ingredient;
        }
        if (second) {
            for (const QString &line : std::as_const(m_block)) {
                if (const auto ingredient = ingredientIn(QStringView(line).mid(*second)))
                    ingredients << *ingredient;
            }
        }
        for (const Ingredient &ingredient : std::as_const(ingredients)) {
            if (ingredient.continuation && m_mayContinue) {
                if (!ingredient.text.isEmpty())
                    m_products.last() += u' ' + ingredient.text;
            } else if (!ingredient.text.isEmpty()) {
                m_products << ingredient.text;
                m_mayContinue = true;
            }
        }
        m_block.clear();
    }

    void readDirectionLine(const QString &line)
    {
        if (line.isEmpty()) {
            endParagraph();
        } else if (isSeparator(line)) {
            endParagraph();
            m_steps << Step{separatorText(line), true};
        } else if (line.startsWith(u':')) {
            endParagraph();
            m_paragraph = line.sliced(1).trimmed();
        } else {
            m_paragraph += (m_paragraph.isEmpty() ? QString() : u" "_s) + line.trimmed();
        }
    }

    void endParagraph()
    {
        if (m_paragraph.isEmpty())
            return;
        static const QRegularExpression calories(u"^(?:Калории|Calories)\\s*:\\s*(.+)$"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression perServing(u"^Per serving\\s*:\\s*([^;]+)"_s,
                                                   QRegularExpression::CaseInsensitiveOption);
        if (const auto match = calories.match(m_paragraph); match.hasMatch())
            m_recipe.kalorii = match.captured(1).trimmed();
        else if (const auto serving = perServing.match(m_paragraph); serving.hasMatch())
            m_recipe.kalorii = serving.captured(1).trimmed();
        else
            m_steps << Step{m_paragraph};
        m_paragraph.clear();
    }

    void finishRecipe()
    {
        flushBlock();
        endParagraph();
        m_recipe.products = m_products.join(u'\n');
        m_recipe.burn = numberedSteps(m_steps);
        if (m_recipe.porcii.isEmpty())
            m_recipe.porcii = QString();
        m_recipes << m_recipe;
    }

    QString m_fileName;
    QStringList m_lines;
    qsizetype m_at = 0;
    QList<Recipe> m_recipes;

    Recipe m_recipe;
    QStringList m_products;
    QStringList m_block;
    bool m_mayContinue = false;
    QList<Step> m_steps;
    QString m_paragraph;
};

QString oneLine(const QString &text)
{
    return text.simplified();
}

void writeIngredient(QString &out, const QString &line)
{
    // "1 1/2 c sugar", "500 г брашно": an amount and a unit of at most two letters go in their
    // columns; read back, the columns joined by blanks give the line again.
    static const QRegularExpression measured(
        u"^((?:\\d+ )?\\d+/\\d+|\\d+(?:\\.\\d+)?)(?: (\\p{L}{1,2}))? (\\S.*)$"_s);
    QString amount;
    QString unit;
    QString text = line;
    if (const auto match = measured.match(line); match.hasMatch() && match.capturedLength(1) <= amountWidth) {
        amount = match.captured(1);
        unit = match.captured(2);
        text = match.captured(3);
    }
    const QStringList pieces = wrapped(text, textWidth);
    // A text that starts with "-" is set one column on, so that it is not read as a continuation.
    const auto field = [](const QString &piece) { return piece.startsWith(u'-') ? u' ' + piece : piece; };
    out += amount.rightJustified(amountWidth) + u' ' + unit.leftJustified(2) + u' ' + field(pieces.first()) +
           u'\n';
    for (qsizetype i = 1; i < pieces.size(); ++i)
        out += QString(textAt, u' ') + u'-' + pieces.at(i) + u'\n';
}

void writeParagraph(QString &out, const QString &text)
{
    for (const QString &piece : wrapped(text, directionsWidth))
        out += u"  "_s + piece + u'\n';
    out += u'\n';
}

} // namespace

QList<Recipe> readMealMaster(const QString &text, const QString &fileName)
{
    return Reader(text, fileName).read();
}

QString writeMealMaster(const QList<Recipe> &recipes)
{
    QString out;
    for (const Recipe &recipe : recipes) {
        out += u"MMMMM----- Recipe in Meal-Master format\n\n"_s;
        out += u"      Title: "_s + oneLine(recipe.name) + u'\n';
        out += u" Categories: "_s + oneLine(recipe.category) + u'\n';
        if (!recipe.porcii.isEmpty())
            out += u"      Yield: "_s + oneLine(recipe.porcii) + u'\n';
        out += u'\n';
        for (const QString &line : nonBlankLines(recipe.products))
            writeIngredient(out, line);
        out += u'\n';
        for (const QString &line : nonBlankLines(recipe.burn))
            writeParagraph(out, line);
        if (!recipe.kalorii.isEmpty())
            writeParagraph(out, u"Калории: "_s + oneLine(recipe.kalorii));
        out += u"MMMMM\n\n"_s;
    }
    return out;
}

} // namespace exchange
