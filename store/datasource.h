#pragma once

#include "dataset.h"

#include <QObject>

namespace store {

// What data-bound controls attach to: a data set whose current row they show.
class DataSource final : public QObject
{
    Q_OBJECT
public:
    DataSource(DataSet *dataSet, QObject *parent = nullptr) : QObject(parent), m_dataSet(dataSet)
    {
        connect(dataSet, &DataSet::dataChanged, this, &DataSource::dataChanged);
    }
    DataSet *dataSet() const { return m_dataSet; }

signals:
    void dataChanged();

private:
    DataSet *m_dataSet;
};

} // namespace store
