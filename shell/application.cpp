#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// Stored face names stay as they are; these installed faces draw them, with every Bulgarian
// letter.
void installFaceSubstitutes()
{
    QFont::insertSubstitutions(u"Comic Sans MS"_s, {u"Comfortaa"_s, u"Steve"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, {u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Tahoma"_s, {u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Times New Roman"_s, {u"DejaVu Serif"_s});
}

void installQtTranslation()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void setUpApplication(const QString &title, artwork::Program program)
{
    QApplication::setApplicationDisplayName(title);
    QApplication::setWindowIcon(artwork::programIcon(program));
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    installFaceSubstitutes();
    installQtTranslation();
    QFont font(u"DejaVu Sans"_s, 8);
    QApplication::setFont(font);
}

} // namespace shell
