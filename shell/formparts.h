#pragma once

// Building blocks of the recipe windows: controls at their rectangles, and a wood background
// whose captions are placed from the same rectangles, so a caption cannot drift from its field.

#include "artwork/artwork.h"

#include <QList>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace shell {

struct Caption
{
    QRect rect;
    QString text;
    artwork::LabelStyle style;
};

// On the wood just above a field.
QRect captionAbove(const QRect &field);
// Written along a list, just left of it.
QRect captionLeftOf(const QRect &list);

// Wood with the captions and picture frames painted on it; all rectangles are in window
// coordinates, the picture starts below the title strip.
QPixmap woodWithCaptions(QSize size, qreal dpr, const QList<Caption> &captions, const QList<QRect> &frames);

QLineEdit *addLineEdit(const QString &objectName, const QRect &rect, QWidget *parent);
// A multi-line text with a vertical scroll bar; Tab moves on to the next control.
QPlainTextEdit *addMemo(const QString &objectName, const QRect &rect, QWidget *parent);
QLabel *addLabel(const QString &objectName, const QString &text, const QFont &font, QPoint position,
                 QWidget *parent);

// Recipe texts may carry Windows line ends; text controls want plain ones.
QString plainLineEnds(QString text);

} // namespace shell
