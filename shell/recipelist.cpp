#include "recipelist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

class FixedRowHeight final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

} // namespace

RecipeList::RecipeList(const QRect &rect, QWidget *parent) : QListWidget(parent)
{
    setObjectName(u"NameListBox"_s);
    setGeometry(rect);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowHeight(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void RecipeList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_rowAtPress = currentRow();
    QListWidget::mousePressEvent(event);
}

void RecipeList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseReleaseEvent(event);
    const bool onItem = indexAt(event->position().toPoint()).isValid();
    if (currentRow() >= 0 && (onItem || currentRow() != m_rowAtPress))
        emit picked();
}

void RecipeList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit picked();
}

} // namespace shell
