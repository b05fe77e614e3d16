#pragma once

#include "formparts.h"
#include "guard.h"

#include "store/datasource.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>

namespace shell {

// A control that, while bound, shows one column of its data source's current row and follows
// the row as the cursor moves or the row changes; unbound, it shows nothing.
template <typename Control> class DataBound : public Control
{
public:
    using Control::Control;

    void bind(store::DataSource *source, const QString &column)
    {
        unbindQuietly();
        m_source = source;
        m_column = column;
        // A row that cannot be shown is reported like any failed handler; the control goes on.
        m_connection = QObject::connect(source, &store::DataSource::dataChanged, this,
                                        [this] { guarded([this] { refresh(); }); });
        refresh();
    }
    void unbind()
    {
        unbindQuietly();
        show(QString());
    }

private:
    void unbindQuietly()
    {
        QObject::disconnect(m_connection);
        m_source = nullptr;
        m_column.clear();
    }
    void refresh()
    {
        store::DataSet *set = m_source->dataSet();
        show(set->isOpen() ? set->fieldByName(m_column).text() : QString());
    }
    void show(const QString &text)
    {
        if constexpr (std::is_base_of_v<QPlainTextEdit, Control>)
            this->setPlainText(plainLineEnds(text));
        else
            this->setText(plainLineEnds(text));
    }

    QPointer<store::DataSource> m_source;
    QString m_column;
    QMetaObject::Connection m_connection;
};

using DBText = DataBound<QLabel>;
using DBEdit = DataBound<QLineEdit>;
using DBMemo = DataBound<QPlainTextEdit>;

// A data-bound field that shows its column and cannot be typed into: a flat one-line edit, or a
// frameless memo with a vertical scroll bar.
template <typename Field>
Field *addReadOnlyField(const QString &objectName, const QRect &rect, QWidget *parent)
{
    auto *field = new Field(parent);
    field->setObjectName(objectName);
    field->setGeometry(rect);
    field->setReadOnly(true);
    if constexpr (std::is_base_of_v<QLineEdit, Field>) {
        field->setFrame(false);
    } else {
        field->setFrameShape(QFrame::NoFrame);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return field;
}

} // namespace shell
