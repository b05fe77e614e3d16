#include "picturebox.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

PictureBox::PictureBox(const QString &objectName, const QRect &rect, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(rect);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const JpegPicture &picture)
{
    m_picture = picture;
    m_image = QImage();
    m_scaled = QPixmap();
    m_decoded = false;
    m_damaged = false;
    update();
}

void PictureBox::decodeOnce()
{
    if (m_decoded)
        return;
    m_decoded = true;
    m_image = m_picture.decode();
    m_damaged = !m_picture.isEmpty() && m_image.isNull();
}

QRect PictureBox::targetRect() const
{
    QSize size = m_picture.size();
    if (size.width() > width() || size.height() > height())
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    QRect r(QPoint(), size);
    r.moveCenter(rect().center());
    return r;
}

QImage PictureBox::shownImage()
{
    decodeOnce();
    if (m_image.isNull())
        return {};
    return m_image.scaled(targetRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    m_scaled = QPixmap();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isEmpty())
        return;
    decodeOnce();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect target = targetRect();
    if (m_damaged) {
        // A broken picture: a grey card with a torn corner instead of the image.
        p.setPen(QPen(QColor(120, 110, 100), 1.5));
        p.setBrush(QColor(236, 232, 224));
        const QRect card = target.adjusted(4, 4, -4, -4);
        p.drawRoundedRect(card, 6, 6);
        QPainterPath crack;
        crack.moveTo(card.center() + QPoint(-card.width() / 4, -card.height() / 4));
        crack.lineTo(card.center() + QPoint(-card.width() / 12, 0));
        crack.lineTo(card.center() + QPoint(-card.width() / 8, card.height() / 10));
        crack.lineTo(card.center() + QPoint(card.width() / 6, card.height() / 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    if (m_scaled.isNull() || m_scaled.devicePixelRatio() != dpr) {
        m_scaled = QPixmap::fromImage(
            m_image.scaled(target.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(dpr);
    }
    p.drawPixmap(target.topLeft(), m_scaled);
}

} // namespace shell
