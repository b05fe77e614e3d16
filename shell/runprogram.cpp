#include "runprogram.h"

#include "lockwait.h"
#include "messages.h"
#include "settingsfile.h"
#include "taskbar.h"
#include "texts.h"
#include "userfolders.h"

#include "text/error.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QWindow>

#include <unistd.h>

#include <cstdio>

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

// Benchmarks start a program with COOKBOOK_SHOWN_FD naming the write end of a pipe and learn
// from one byte on it when the main window has been exposed and painted for the first time.
class FirstPaintReporter final : public QObject
{
public:
    FirstPaintReporter(QWindow *window, int fd) : QObject(window), m_fd(fd)
    {
        window->installEventFilter(this);
    }
    ~FirstPaintReporter() override { ::close(m_fd); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window paints while it handles its expose event; the byte goes once that is done.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const char shown = 1;
                    [[maybe_unused]] const auto written = ::write(m_fd, &shown, 1);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    int m_fd;
};

void reportFirstPaint(QWidget *window)
{
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("COOKBOOK_SHOWN_FD", &ok);
    if (!ok)
        return;
    window->winId(); // makes the native window to watch
    new FirstPaintReporter(window->windowHandle(), fd);
}

void installQtTranslation()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QString displayName;

// An installed program finds its shipped base in share/ beside its bin/ folder. The companion
// programs it starts inherit the working folder, and so the same data.
void useUserFolders(const ProgramProfile &profile)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const auto userFolder = [](QStandardPaths::StandardLocation location) {
        return QDir(QStandardPaths::writableLocation(location)).filePath(userfolders::suite);
    };
    setProgramSettingsPath(userfolders::settingsFile(programFolder.path(), profile.iniName,
                                                     userFolder(QStandardPaths::GenericConfigLocation)));
    const QString folder = userfolders::workingFolder(
        QDir::currentPath(), programFolder.filePath(u"../share/"_s + userfolders::suite),
        userFolder(QStandardPaths::GenericDataLocation));
    if (!QDir::setCurrent(folder))
        throw text::Error(texts::cannotCreateDataFolder.arg(QDir::toNativeSeparators(folder)));
}

} // namespace

QString programName()
{
    return displayName;
}

void setUpApplication(const ProgramProfile &profile)
{
    // Not Qt's application display name, which Qt would append to every window's title.
    displayName = profile.displayName;
    // The desktop entry bears the executable's name.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    QApplication::setWindowIcon(artwork::programIcon(profile.icon));
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    installFaceSubstitutes();
    installQtTranslation();
    QFont font(u"DejaVu Sans"_s, 8);
    QApplication::setFont(font);
    store::setBusyWait(&LockWait::instance());
}

int runProgram(int &argc, char **argv, const ProgramProfile &profile,
               const std::function<std::unique_ptr<WindowSet>()> &createWindows)
{
    QApplication app(argc, argv);
    setUpApplication(profile);
    std::unique_ptr<WindowSet> windows;
    const auto failedStart = [](const QString &message) {
        // Before the main window appears: tell the user and the console, and end.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(message));
        messages::error(message);
        return 1;
    };
    try {
        useUserFolders(profile);
        windows = createWindows();
    } catch (const text::Error &e) {
        return failedStart(e.message());
    } catch (const std::exception &e) {
        return failedStart(QString::fromUtf8(e.what()));
    }
    TaskbarEntry::install(windows->mainWindow(), profile.displayName);
    reportFirstPaint(windows->mainWindow());
    windows->mainWindow()->showCentredOn(nullptr);
    return app.exec();
}

} // namespace shell
