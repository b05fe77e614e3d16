#include "notificationicon.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

namespace {
// The window in which Qt shows the icon in a notification area of the X embedding kind.
bool isIconWindow(const QObject *object)
{
    return object->isWidgetType() && object->objectName() == u"QSystemTrayIconSys"_s;
}
} // namespace

NotificationIcon::NotificationIcon(const QIcon &icon, QObject *parent) : QSystemTrayIcon(icon, parent)
{
    // The icon window comes and goes with the notification area, so its events are watched here.
    qApp->installEventFilter(this);
}

NotificationIcon::~NotificationIcon()
{
    qApp->removeEventFilter(this);
}

bool NotificationIcon::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseButtonDblClick) ||
        !isIconWindow(watched))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress) {
        m_pressed = mouse->button();
        return true;
    }
    const Qt::MouseButton pressed = std::exchange(m_pressed, Qt::NoButton);
    if (type == QEvent::MouseButtonDblClick || pressed != mouse->button() ||
        !static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
        return true;
    if (pressed == Qt::LeftButton)
        emit clicked();
    else if (pressed == Qt::RightButton && contextMenu())
        contextMenu()->popup(mouse->globalPosition().toPoint());
    return true;
}

} // namespace yastovnik
