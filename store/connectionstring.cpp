#include "connectionstring.h"

#include "errors.h"

using namespace Qt::Literals::StringLiterals;

namespace store {

QString dataSourceOf(const QString &connectionString)
{
    // Split at semicolons outside quotes; a value may be "quoted" or 'quoted'.
    QString key, value;
    bool inValue = false;
    QChar quote;
    const auto finish = [&]() -> bool {
        if (key.trimmed().compare(u"Data Source"_s, Qt::CaseInsensitive) == 0)
            return true;
        key.clear();
        value.clear();
        inValue = false;
        return false;
    };
    for (qsizetype i = 0; i < connectionString.size(); ++i) {
        const QChar c = connectionString.at(i);
        if (!inValue) {
            if (c == u'=') {
                inValue = true;
                // a quote may open the value
                const qsizetype next = i + 1;
                if (next < connectionString.size() &&
                    (connectionString.at(next) == u'"' || connectionString.at(next) == u'\'')) {
                    quote = connectionString.at(next);
                    i = next;
                } else {
                    quote = QChar();
                }
            } else if (c == u';') {
                key.clear();
            } else {
                key += c;
            }
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote) {
                if (i + 1 < connectionString.size() && connectionString.at(i + 1) == quote) {
                    value += c; // a doubled quote stands for itself
                    ++i;
                } else {
                    quote = QChar();
                }
            } else {
                value += c;
            }
            continue;
        }
        if (c == u';') {
            if (finish())
                break;
            continue;
        }
        value += c;
    }
    if (inValue && key.trimmed().compare(u"Data Source"_s, Qt::CaseInsensitive) == 0) {
        QString file = value.trimmed();
        file.replace(u'\\', u'/');
        if (!file.isEmpty())
            return file;
    }
    throw StoreError(u"The connection string names no data source: %1"_s.arg(connectionString));
}

} // namespace store
