#include "formparts.h"

#include "artwidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace shell {

QRect captionAbove(const QRect &field)
{
    return {field.left(), field.top() - 22, field.width(), 21};
}

QRect captionLeftOf(const QRect &list)
{
    return {list.left() - 22, list.top(), 21, list.height()};
}

QPixmap woodWithCaptions(QSize size, qreal dpr, const QList<Caption> &captions, const QList<QRect> &frames)
{
    QPixmap picture = artwork::wood(size, dpr);
    QPainter p(&picture);
    p.translate(0, -TitleStrip::height);
    for (const Caption &caption : captions)
        artwork::paintLabel(p, caption.rect, caption.text, caption.style);
    for (const QRect &frame : frames)
        artwork::paintPictureFrame(p, frame);
    return picture;
}

QLineEdit *addLineEdit(const QString &objectName, const QRect &rect, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setGeometry(rect);
    return edit;
}

QPlainTextEdit *addMemo(const QString &objectName, const QRect &rect, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setGeometry(rect);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    return memo;
}

QLabel *addLabel(const QString &objectName, const QString &text, const QFont &font, QPoint position,
                 QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    label->move(position);
    label->adjustSize();
    return label;
}

QString plainLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace shell
