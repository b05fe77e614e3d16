#include "recipelist.h"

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

RecipeList::RecipeList(const QRect &rect, QWidget *parent) : PickList(parent)
{
    setObjectName(u"NameListBox"_s);
    setGeometry(rect);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowHeight(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

} // namespace shell
