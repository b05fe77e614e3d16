#include "picklist.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace shell {

PickList::PickList(QWidget *parent) : QListWidget(parent) {}

void PickList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_rowAtPress = currentRow();
    QListWidget::mousePressEvent(event);
}

void PickList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseReleaseEvent(event);
    const bool onItem = indexAt(event->position().toPoint()).isValid();
    if (currentRow() >= 0 && (onItem || currentRow() != m_rowAtPress))
        emit picked();
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit picked();
}

} // namespace shell
