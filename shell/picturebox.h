#pragma once

#include "jpeg.h"

#include <QPixmap>
#include <QWidget>

namespace shell {

// A picture area: centres its picture and scales it down, never up, keeping its proportions.
// The image is decoded when it is first painted; damaged image data draw a placeholder.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QString &objectName, const QRect &rect, QWidget *parent);

    void setPicture(const JpegPicture &picture);
    const JpegPicture &picture() const { return m_picture; }
    // Whether the last paint found the image data damaged.
    bool isDamaged() const { return m_damaged; }
    // What the box shows now at its size (for tests and printing); decodes if needed.
    QImage shownImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void decodeOnce();
    QRect targetRect() const;

    JpegPicture m_picture;
    QImage m_image;
    QPixmap m_scaled;
    bool m_decoded = false;
    bool m_damaged = false;
};

} // namespace shell
