// The floor for start-up and memory: the least Qt program that shows a frameless window of the
// main window's size, reporting its first paint the way the programs do (see bench_startup).
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(633, 543);
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("COOKBOOK_SHOWN_FD", &ok);
    if (ok) {
        window.winId();
        struct Reporter final : QObject
        {
            int fd;
            explicit Reporter(int f) : fd(f) {}
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                    watched->removeEventFilter(this);
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            const char shown = 1;
                            [[maybe_unused]] const auto written = ::write(fd, &shown, 1);
                            ::close(fd);
                        },
                        Qt::QueuedConnection);
                }
                return false;
            }
        };
        auto *reporter = new Reporter(fd);
        reporter->setParent(&app);
        window.windowHandle()->installEventFilter(reporter);
    }
    window.show();
    return app.exec();
}
