#pragma once

#include "artwork/artwork.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace shell {

// A picture of artwork filling the widget, painted anew for each device-pixel ratio and size.
class ArtPicture : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<QPixmap(QSize size, qreal dpr)>;
    ArtPicture(Painter painter, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
    QPixmap m_cache;
};

// The 21-pixel title strip across the top of a window: the window's title bar, dragging it.
class TitleStrip final : public ArtPicture
{
    Q_OBJECT
public:
    static constexpr int height = 21;
    TitleStrip(const QString &text, QWidget *window);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_grab; // pointer offset within the window while dragging by hand
    bool m_dragging = false;
};

// A transparent clickable area over artwork, with the hand cursor.
class HotSpot final : public QWidget
{
    Q_OBJECT
public:
    HotSpot(const QString &objectName, const QRect &rect, QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A picture used as a button: painted text on artwork, with a pressed look.
class PictureButton final : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QString &objectName, const QString &text, const QRect &rect, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_up, m_down;
};

// The 15x15 glyph buttons at the right end of a title strip.
class GlyphButton final : public QToolButton
{
    Q_OBJECT
public:
    GlyphButton(const QString &objectName, artwork::Glyph glyph, QPoint position, const QString &hint,
                QWidget *parent);
};

} // namespace shell
