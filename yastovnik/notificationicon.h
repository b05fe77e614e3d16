#pragma once

#include <QSystemTrayIcon>

namespace yastovnik {

// The notification-area icon. A click counts only when the left button went down and up on the
// icon, and the menu opens when the right button is released on it; the second click of a
// double click does nothing more. (Qt's own icon window acts as soon as a button goes down.)
class NotificationIcon final : public QSystemTrayIcon
{
    Q_OBJECT
public:
    NotificationIcon(const QIcon &icon, QObject *parent);
    ~NotificationIcon() override;

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Qt::MouseButton m_pressed = Qt::NoButton;
};

} // namespace yastovnik
