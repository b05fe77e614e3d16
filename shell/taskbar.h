#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace shell {

class FramelessWindow;

// The program has one entry on the desktop's taskbar, reading the program's name, whichever of
// its windows are shown, as a program with one application window has. The main window carries
// the entry while it is shown; otherwise the window of the program shown earliest that still is
// (a cuisine window, while it hides the main window). Every other window of the program, Qt's own
// dialogs and message boxes included, asks the taskbar to leave it out. Nothing is to do where
// the program runs without a window system of that kind (offscreen).
class TaskbarEntry final : public QObject
{
public:
    static void install(FramelessWindow *mainWindow, const QString &programName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TaskbarEntry(FramelessWindow *mainWindow, const QString &programName);
    // beingMapped: the window that is about to appear, if any.
    void update(QWidget *beingMapped);

    QPointer<FramelessWindow> m_main;
    QString m_programName;
    QList<QPointer<QWidget>> m_shown; // the program's shown windows, earliest first
    QPointer<FramelessWindow> m_carrier;
};

} // namespace shell
