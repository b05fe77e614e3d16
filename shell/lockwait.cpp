#include "lockwait.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace shell {

namespace {

// What the user does with the mouse, the keyboard or the window manager's close button.
constexpr QEvent::Type userInput[] = {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TabletPress,
    QEvent::TabletRelease,
    QEvent::NonClientAreaMouseButtonPress,
    QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick,
};

} // namespace

LockWait &LockWait::instance()
{
    static LockWait *wait = new LockWait(qApp);
    return *wait;
}

void LockWait::begin()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

void LockWait::poll()
{
    QCoreApplication::processEvents();
}

void LockWait::end()
{
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool LockWait::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Close)
        return event->spontaneous();
    return std::find(std::begin(userInput), std::end(userInput), event->type()) != std::end(userInput);
}

} // namespace shell
