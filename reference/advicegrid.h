#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QTableView>

namespace store {
class Table;
}

namespace reference {

// A column of a grid: the table column it shows (also its title), its width and how its cells
// are aligned.
struct GridColumn
{
    QString field;
    int width;
    Qt::Alignment alignment;
};

// The rows of an open table as the grid shows them: the listed columns as text, in the table's
// own order, read once (the table is never read again). A listed column that the table lacks
// fails with the store's error.
class TableRowsModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    TableRowsModel(store::Table &table, const QList<GridColumn> &columns, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<GridColumn> m_columns;
    QList<QStringList> m_rows;
};

// A read-only grid: titles centred in their own colour, lines between cells, whole rows
// selected, no row indicator.
class AdviceGrid final : public QTableView
{
    Q_OBJECT
public:
    AdviceGrid(const QString &objectName, const QRect &rect, store::Table &table,
               const QList<GridColumn> &columns, QWidget *parent);
};

} // namespace reference
