// cookbook-data: writes the cookbook's databases and advice texts from the authored content.

#include "builder.h"
#include "contentcheck.h"
#include "diagnostics.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int runCheck(const QString &source)
{
    try {
        const databuilder::ContentCheck check = databuilder::checkContent(source);
        for (const QString &problem : check.problems)
            std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        for (const QString &line : check.summary)
            std::printf("%s\n", line.toUtf8().constData());
        return check.passed ? 0 : 1;
    } catch (const databuilder::BuildError &error) {
        for (const QString &message : error.messages())
            std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"cookbook-data"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes DIR/Data and DIR/Favour Advice (databases and advice texts) from the authored content."_s);
    parser.addHelpOption();
    const QString defaultSource = QStringLiteral(COOKBOOK_DATA_SOURCE);
    const QCommandLineOption source(u"source"_s, u"The authored content (default: %1)."_s.arg(defaultSource),
                                    u"DIR"_s, defaultSource);
    const QCommandLineOption full(u"full"_s,
                                  u"Write the full-size base with synthetic recipes (for benchmarks)."_s);
    const QCommandLineOption check(
        u"check"_s,
        u"Check the recipes against the content rules (calories that add up, portions, counts, no "
        "dish twice) and write nothing."_s);
    parser.addOption(source);
    parser.addOption(full);
    parser.addOption(check);
    parser.addPositionalArgument(u"DIR"_s, u"The working folder to write into."_s);
    parser.process(app);
    if (parser.isSet(check) && parser.positionalArguments().isEmpty())
        return runCheck(parser.value(source));
    if (parser.positionalArguments().size() != 1) {
        std::fputs(parser.helpText().toUtf8().constData(), stderr);
        return 2;
    }

    try {
        const QStringList summary = databuilder::build(
            {parser.value(source), parser.positionalArguments().constFirst(), parser.isSet(full)});
        for (const QString &line : summary)
            std::printf("%s\n", line.toUtf8().constData());
        return 0;
    } catch (const databuilder::BuildError &error) {
        for (const QString &message : error.messages())
            std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cookbook-data: %s\n", error.what());
        return 1;
    }
}
