#pragma once

#include "artwork/artwork.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace shell {

// Centres a window over a reference window, or over the desktop.
void centreOn(QWidget *window, const QWidget *reference);

class ArtPicture;
class GlyphButton;
class TitleStrip;

// What every window of the suite is: no system frame, a fixed client size, the title strip that
// drags it, and FormActivate each time it becomes the program's active window (when it is shown,
// and when the user comes to it from another window of the program; not when a modal window or
// message box that it opened closes, and not when the user comes back from another program).
class FramelessWindow : public QWidget
{
    Q_OBJECT
public:
    FramelessWindow(QSize clientSize, const QString &title, QWidget *parent = nullptr);

    TitleStrip *titleStrip() const { return m_title; }

    // Shows the window centred over the reference window (or the desktop when there is none or
    // it is hidden).
    void showCentredOn(const QWidget *reference);
    // Shows the window modally, centred over the opener; returning to the opener after it
    // closes is not an activation of the opener.
    void showModalFrom(QWidget *opener);
    QWidget *modalOpener() const { return m_opener; }

    void setVisible(bool visible) override;

protected:
    // The window became the program's active window.
    virtual void FormActivate() {}
    // Where the window goes when it is shown from a reference window: centred over it, unless
    // the window has a designed screen position.
    virtual void place(const QWidget *reference) { centreOn(this, reference); }
    // The window is placed only the first time it is shown; afterwards it comes back where the
    // user left it.
    void placeOnFirstShowOnly() { m_placeOnce = true; }
    GlyphButton *addCloseButton(QPoint position, const QString &objectName = QStringLiteral("BitBtn1"));
    // The picture that fills the window below its title strip: wood unless painted otherwise.
    ArtPicture *addBackground(const QString &objectName = QStringLiteral("BG"),
                              std::function<QPixmap(QSize, qreal)> painter = {});

private:
    friend class ActivationTracker;
    void placeFrom(const QWidget *reference);

    TitleStrip *m_title;
    QPointer<QWidget> m_opener;
    bool m_placeOnce = false;
    bool m_placed = false;
};

} // namespace shell
