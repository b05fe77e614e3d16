#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QStackedWidget;

namespace reference {

// Pages under rows of tabs. Tabs that do not fit on one row wrap onto more rows, each row
// filling the width, and the row of the current tab sits next to the page, as on the classic
// desktop.
class PageControl final : public QWidget
{
    Q_OBJECT
public:
    PageControl(const QString &objectName, const QRect &rect, const QFont &tabFont, QWidget *parent);

    void addPage(QWidget *page, const QString &caption);
    int count() const { return int(m_captions.size()); }
    QString caption(int index) const { return m_captions.at(index); }
    QWidget *page(int index) const;
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Where a tab is drawn, in this widget's coordinates.
    QRect tabRect(int index) const { return m_tabRects.at(index); }
    int rowCount() const { return int(m_rows.size()); }

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    int rowHeight() const;

    QFont m_tabFont;
    QStringList m_captions;
    QStackedWidget *m_stack;
    int m_current = -1;
    QList<QList<int>> m_rows; // tab indexes, first row first
    QList<QRect> m_tabRects;
};

} // namespace reference
