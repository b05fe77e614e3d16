#include "taskbar.h"

#include "window.h"
#include "x11hints.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace shell {

namespace {

// Windows the window manager manages: not menus, tooltips or the notification-area icon.
bool isManagedWindow(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    if (!widget->isWindow() || widget->windowFlags().testFlag(Qt::BypassWindowManagerHint))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

} // namespace

void TaskbarEntry::install(FramelessWindow *mainWindow, const QString &programName)
{
    qApp->installEventFilter(new TaskbarEntry(mainWindow, programName));
}

TaskbarEntry::TaskbarEntry(FramelessWindow *mainWindow, const QString &programName)
    : QObject(qApp), m_main(mainWindow), m_programName(programName)
{}

bool TaskbarEntry::eventFilter(QObject *watched, QEvent *event)
{
    // Minimising and restoring are no showing: the entry stays where it is.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous() ||
        !isManagedWindow(watched))
        return false;
    auto *window = static_cast<QWidget *>(watched);
    m_shown.removeAll(window);
    if (event->type() == QEvent::Show)
        m_shown.append(window);
    update(event->type() == QEvent::Show ? window : nullptr);
    return false;
}

void TaskbarEntry::update(QWidget *beingMapped)
{
    m_shown.removeAll(nullptr);
    FramelessWindow *carrier = m_main && m_shown.contains(m_main) ? m_main.data() : nullptr;
    for (qsizetype i = 0; !carrier && i < m_shown.size(); ++i)
        carrier = qobject_cast<FramelessWindow *>(m_shown.at(i));
    for (QWidget *window : std::as_const(m_shown)) {
        QWindow *handle = window->windowHandle();
        if (!handle)
            continue;
        const bool mapped = window != beingMapped;
        // Only a change is sent to a window manager; a window about to appear is always told.
        const bool wasCarrier = window == m_carrier;
        if (!mapped || wasCarrier != (window == carrier))
            x11::setSkipTaskbar(handle, window != carrier, mapped);
        if (qobject_cast<FramelessWindow *>(window))
            handle->setTitle(window == carrier ? m_programName : window->windowTitle());
    }
    m_carrier = carrier;
}

} // namespace shell
