#include "advicegrid.h"

#include "shell/appearance.h"
#include "store/table.h"

#include <QHeaderView>

using namespace Qt::Literals::StringLiterals;

namespace reference {

TableRowsModel::TableRowsModel(store::Table &table, const QList<GridColumn> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
    for (const GridColumn &column : columns)
        table.fieldByName(column.field); // a missing column fails even when there are no rows
    for (table.first(); !table.eof(); table.next()) {
        QStringList row;
        for (const GridColumn &column : columns)
            row.append(table.fieldByName(column.field).text());
        m_rows.append(row);
    }
    table.first();
}

int TableRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TableRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.at(index.row()).at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns.at(index.column()).alignment | Qt::AlignVCenter);
    return {};
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.at(section).field;
    return {};
}

AdviceGrid::AdviceGrid(const QString &objectName, const QRect &rect, store::Table &table,
                       const QList<GridColumn> &columns, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(objectName);
    setGeometry(rect);
    setModel(new TableRowsModel(table, columns, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, shell::toColour(shell::colours::menuBar));
    setPalette(colours);

    QHeaderView *titles = horizontalHeader();
    QFont titleFont(u"Comic Sans MS"_s, 8);
    titles->setFont(titleFont);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setStretchLastSection(false);
    titles->setStyleSheet(
        u"QHeaderView::section { background-color: %1; border: none; border-right: 1px solid %2;"
        u" border-bottom: 1px solid %2; padding: 1px 2px; }"_s.arg(
            shell::toColour(shell::colours::buttonShadow).name(), QColor(96, 96, 96).name()));
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns.at(i).width + 1); // the line after a column is not part of its width
}

} // namespace reference
