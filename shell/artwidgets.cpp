#include "artwidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace shell {

ArtPicture::ArtPicture(Painter painter, QWidget *parent) : QWidget(parent), m_painter(std::move(painter))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ArtPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr ||
        m_cache.deviceIndependentSize().toSize() != size())
        m_cache = m_painter(size(), dpr);
    QPainter(this).drawPixmap(0, 0, m_cache);
}

TitleStrip::TitleStrip(const QString &text, QWidget *window)
    : ArtPicture([text](QSize size, qreal dpr) { return artwork::titleStrip(size.width(), text, dpr); },
                 window)
{
    setObjectName(QStringLiteral("Title"));
    setGeometry(0, 0, window->width(), height);
}

void TitleStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The window manager moves the window where there is one; elsewhere we move it ourselves.
    QWindow *handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    m_grab = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        window()->move(event->globalPosition().toPoint() - m_grab);
}

void TitleStrip::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

HotSpot::HotSpot(const QString &objectName, const QRect &rect, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(rect);
    setCursor(Qt::PointingHandCursor);
}

void HotSpot::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void HotSpot::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the button went down and up on the spot.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

PictureButton::PictureButton(const QString &objectName, const QString &text, const QRect &rect,
                             QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setText(text);
    setGeometry(rect);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    QPixmap &picture = isDown() ? m_down : m_up;
    if (picture.isNull() || picture.devicePixelRatio() != dpr)
        picture = artwork::pictureButton(size(), text(), isDown(), dpr);
    QPainter(this).drawPixmap(0, 0, picture);
}

GlyphButton::GlyphButton(const QString &objectName, artwork::Glyph glyph, QPoint position,
                         const QString &hint, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setGeometry(QRect(position, QSize(15, 15)));
    setIcon(artwork::glyph(glyph));
    setIconSize(QSize(15, 15));
    setAutoRaise(true);
    setToolTip(hint);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

} // namespace shell
