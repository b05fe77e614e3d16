#include "window.h"

#include "artwidgets.h"
#include "guard.h"
#include "texts.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace shell {

// Decides, for every window of the program, when FormActivate runs.
class ActivationTracker final : public QObject
{
public:
    static ActivationTracker &instance()
    {
        static ActivationTracker *tracker = [] {
            auto *t = new ActivationTracker(qApp);
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    void shown(FramelessWindow *window)
    {
        remember(window);
        guarded([window] { window->FormActivate(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        // The window that was active before may be gone already (a message box is destroyed
        // before the desktop activates the window below it): what counts is what it was and
        // which window opened it.
        const QObject *previous = m_last;
        const QPointer<QWidget> previousOpener = m_lastOpener;
        remember(widget);
        auto *window = qobject_cast<FramelessWindow *>(widget);
        if (!window || !previous || previous == window)
            return false; // back from another program, or a window of someone else's
        if (previousOpener != window)
            guarded([window] { window->FormActivate(); });
        return false;
    }

private:
    using QObject::QObject;

    void remember(QWidget *window)
    {
        m_last = window;
        auto *frameless = qobject_cast<FramelessWindow *>(window);
        m_lastOpener = frameless ? frameless->modalOpener() : window->parentWidget();
    }

    // Only compared, never followed: it may point to a window that is gone.
    const QObject *m_last = nullptr;
    QPointer<QWidget> m_lastOpener;
};

FramelessWindow::FramelessWindow(QSize clientSize, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(clientSize);
    setWindowTitle(title); // never drawn by the system, but names the window to the desktop
    m_title = new TitleStrip(title, this);
    ActivationTracker::instance();
}

GlyphButton *FramelessWindow::addCloseButton(QPoint position, const QString &objectName)
{
    return new GlyphButton(objectName, artwork::Glyph::Close, position, texts::close, this);
}

ArtPicture *FramelessWindow::addBackground(const QString &objectName,
                                           std::function<QPixmap(QSize, qreal)> painter)
{
    if (!painter)
        painter = [](QSize size, qreal dpr) { return artwork::wood(size, dpr); };
    auto *background = new ArtPicture(std::move(painter), this);
    background->setObjectName(objectName);
    background->setGeometry(0, TitleStrip::height, width(), height() - TitleStrip::height);
    background->lower();
    return background;
}

void FramelessWindow::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    QWidget::setVisible(visible);
    if (showing) {
        raise();
        activateWindow();
        ActivationTracker::instance().shown(this);
    }
}

void FramelessWindow::placeFrom(const QWidget *reference)
{
    if (!m_placeOnce || !m_placed)
        place(reference);
    m_placed = true;
}

void FramelessWindow::showCentredOn(const QWidget *reference)
{
    if (!isVisible()) {
        m_opener = nullptr;
        setWindowModality(Qt::NonModal);
        placeFrom(reference);
    }
    show();
    raise();
}

void FramelessWindow::showModalFrom(QWidget *opener)
{
    if (isVisible())
        return;
    placeFrom(opener);
    m_opener = opener;
    setWindowModality(Qt::ApplicationModal);
    show();
}

void centreOn(QWidget *window, const QWidget *reference)
{
    QRect area;
    if (reference && reference->isVisible())
        area = reference->frameGeometry();
    else if (const QScreen *screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace shell
