#include "collation.h"

#include "errors.h"

#include <QString>

#include <sqlite3.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace store {

namespace {

const icu::Collator &bulgarianCollator()
{
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("bg"), status));
        if (U_FAILURE(status) || !c)
            throw StoreError(u"The Bulgarian collation is not available: %1"_s.arg(
                QString::fromLatin1(u_errorName(status))));
        return c;
    }();
    return *collator;
}

const UChar *uchars(QStringView s)
{
    return reinterpret_cast<const UChar *>(s.utf16());
}

QString folded(QStringView s)
{
    icu::UnicodeString u(uchars(s), int32_t(s.size()));
    u.foldCase();
    return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
}

// Iterative wildcard match: linear in practice, and never exponential on patterns such as
// "%a%a%a%b" because a '%' only ever resumes from the last one seen.
bool wildcardMatch(QStringView text, QStringView pattern, QChar escape)
{
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == u'%') {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == u'_' || pc == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // SQLite calls like(pattern, text[, escape]).
    const auto text16 = [](sqlite3_value *v) {
        return QStringView(static_cast<const char16_t *>(sqlite3_value_text16(v)),
                           sqlite3_value_bytes16(v) / 2);
    };
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QStringView e = text16(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // The folded pattern is kept with the statement, so each row folds only its text.
    auto *pattern = static_cast<QString *>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        pattern = new QString(folded(text16(argv[0])));
        sqlite3_set_auxdata(context, 0, pattern, [](void *p) { delete static_cast<QString *>(p); });
        pattern = static_cast<QString *>(sqlite3_get_auxdata(context, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    sqlite3_result_int(context, wildcardMatch(folded(text16(argv[1])), *pattern, escape) ? 1 : 0);
}

} // namespace

int compareBulgarian(QStringView a, QStringView b)
{
    UErrorCode status = U_ZERO_ERROR;
    return bulgarianCollator().compare(uchars(a), int32_t(a.size()), uchars(b), int32_t(b.size()), status);
}

bool likeMatches(QStringView text, QStringView pattern, QChar escape)
{
    return wildcardMatch(folded(text), folded(pattern), escape);
}

void installLike(sqlite3 *db)
{
    for (int argc : {2, 3})
        sqlite3_create_function_v2(db, "like", argc, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                   likeFunction, nullptr, nullptr, nullptr);
}

} // namespace store
