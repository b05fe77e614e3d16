#include "recipereader.h"

#include "categoryvalues.h"
#include "picturedescription.h"
#include "sectiontext.h"

using namespace Qt::StringLiterals;

namespace databuilder {

namespace {

constexpr qsizetype maxTextLength = 50; // the store's text columns hold 50 characters

const QString productsSection = u"Продукти"_s;
const QString methodSection = u"Приготвяне"_s;

} // namespace

struct RecipeReader::Draft
{
    Recipe recipe;
    int line = 0;
    int productsStart = 0; // the line below "-- Продукти"
    std::optional<QStringList> products;
    std::optional<QStringList> method;
    QStringList headersSeen;
};

void RecipeReader::read(const SourceFile &file, QList<Recipe> &recipes)
{
    QString category;
    bool categorySeen = false;
    std::optional<Draft> draft;
    QStringList *section = nullptr;
    QStringList ignoredSection; // the lines of an unknown section, already reported

    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QString text = rightTrimmed(file.lines.at(i));
        if (!categorySeen) {
            if (text.trimmed().isEmpty() || text.startsWith(u'#'))
                continue;
            if (!text.startsWith(u"Kuhnia:"_s)) {
                m_diagnostics.error(file.path, lineNo,
                                    u"the file must start with \"Kuhnia: \" and the category value"_s);
                return;
            }
            category = text.mid(7).trimmed();
            categorySeen = true;
            checkCategory(file, lineNo, category);
            continue;
        }
        if (text.startsWith(u"=="_s)) {
            if (draft)
                finish(file, *draft, recipes);
            draft.emplace();
            draft->line = lineNo;
            draft->recipe.name = text.mid(2).trimmed();
            draft->recipe.category = category;
            section = nullptr;
            continue;
        }
        if (draft && text.startsWith(u"--"_s)) {
            const QString name = text.mid(2).trimmed();
            std::optional<QStringList> *target = name == productsSection ? &draft->products
                                                 : name == methodSection ? &draft->method
                                                                         : nullptr;
            if (target && target->has_value()) {
                m_diagnostics.error(file.path, lineNo, u"the section \"-- %1\" comes twice"_s.arg(name));
                section = &ignoredSection;
                continue;
            }
            if (target) {
                if (target == &draft->products)
                    draft->productsStart = lineNo + 1;
                target->emplace();
                section = &target->value();
                continue;
            }
            if (text.startsWith(u"-- "_s)) {
                m_diagnostics.error(file.path, lineNo,
                                    u"unknown section \"%1\" (sections are \"-- %2\" and \"-- %3\")"_s.arg(
                                        name, productsSection, methodSection));
                section = &ignoredSection;
                continue;
            }
        }
        if (section) {
            section->append(text);
            continue;
        }
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        if (!draft) {
            m_diagnostics.error(file.path, lineNo, u"text before the first recipe (\"== \" and its name)"_s);
            continue;
        }
        readHeaderLine(file, lineNo, text, *draft);
    }
    if (draft)
        finish(file, *draft, recipes);
}

void RecipeReader::checkCategory(const SourceFile &file, int line, const QString &value)
{
    if (m_table == Table::Kitchen && !isGeneralCategory(value)) {
        m_diagnostics.error(
            file.path, line,
            isWorldCategory(value)
                ? u"\"%1\" is a world-cuisine value; the file belongs in nationals/"_s.arg(value)
                : u"\"%1\" is not a category value of the general kitchen"_s.arg(value));
    }
    if (m_table == Table::Nationals && !isWorldCategory(value)) {
        m_diagnostics.error(file.path, line,
                            u"\"%1\" is not \"Международна Кухня - \" followed by a country"_s.arg(value));
    }
}

void RecipeReader::readHeaderLine(const SourceFile &file, int line, const QString &text, Draft &draft)
{
    const qsizetype colon = text.indexOf(u':');
    const QString key = text.left(colon).trimmed();
    const QString value = text.mid(colon + 1).trimmed();
    QString *column = key == u"Калории"_s  ? &draft.recipe.calories
                      : key == u"Порции"_s ? &draft.recipe.portions
                                           : nullptr;
    if (colon < 0 || (!column && key != u"Снимка"_s)) {
        m_diagnostics.error(file.path, line,
                            u"unexpected line \"%1\" (before the sections a recipe has only \"Калории:\", "
                            "\"Порции:\" and \"Снимка:\" lines)"_s.arg(text));
        return;
    }
    if (draft.headersSeen.contains(key)) {
        m_diagnostics.error(file.path, line, u"\"%1:\" comes twice in this recipe"_s.arg(key));
        return;
    }
    draft.headersSeen.append(key);
    if (!column) {
        draft.recipe.picture = parsePictureDescription(value, file.path, line, m_diagnostics);
        return;
    }
    if (value.size() > maxTextLength) {
        m_diagnostics.error(
            file.path, line,
            u"\"%1:\" is %2 characters long; at most %3 fit"_s.arg(key).arg(value.size()).arg(maxTextLength));
    }
    if (!value.isEmpty())
        *column = value;
}

void RecipeReader::finish(const SourceFile &file, Draft &draft, QList<Recipe> &recipes)
{
    Recipe &recipe = draft.recipe;
    bool valid = true;
    if (recipe.name.isEmpty()) {
        m_diagnostics.error(file.path, draft.line, u"a recipe without a name"_s);
        valid = false;
    } else if (recipe.name.size() > maxTextLength) {
        m_diagnostics.error(file.path, draft.line,
                            u"the name \"%1\" is %2 characters long; at most %3 fit"_s.arg(recipe.name)
                                .arg(recipe.name.size())
                                .arg(maxTextLength));
        valid = false;
    }
    const std::pair<const std::optional<QStringList> &, const QString &> sections[] = {
        {draft.products, productsSection}, {draft.method, methodSection}};
    for (const auto &[lines, sectionName] : sections) {
        if (!lines) {
            m_diagnostics.error(
                file.path, draft.line,
                u"the recipe \"%1\" has no section \"-- %2\""_s.arg(recipe.name, sectionName));
            valid = false;
        } else if (sectionText(*lines).isEmpty()) {
            m_diagnostics.error(file.path, draft.line,
                                u"the section \"-- %2\" of \"%1\" is empty"_s.arg(recipe.name, sectionName));
            valid = false;
        }
    }
    const QString place = u"%1:%2"_s.arg(file.path).arg(draft.line);
    const QString key = recipe.category + u'\n' + recipe.name;
    if (const auto first = m_firstPlaces.constFind(key); first != m_firstPlaces.cend()) {
        m_diagnostics.error(
            file.path, draft.line,
            u"the name \"%1\" is already used in this category at %2"_s.arg(recipe.name, *first));
        valid = false;
    } else if (!recipe.name.isEmpty()) {
        m_firstPlaces.insert(key, place);
    }
    if (!valid)
        return;
    recipe.products = sectionText(*draft.products);
    recipe.file = file.path;
    recipe.line = draft.line;
    const auto firstProduct =
        std::ranges::find_if(*draft.products, [](const QString &l) { return !l.trimmed().isEmpty(); });
    recipe.productsLine = draft.productsStart + int(firstProduct - draft.products->begin());
    recipe.method = sectionText(*draft.method);
    recipes.append(recipe);
}

} // namespace databuilder
