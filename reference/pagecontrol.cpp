#include "pagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

namespace reference {

namespace {
constexpr int tabPadding = 6; // on each side of a caption
constexpr int tabRaise = 2;   // how far the current tab stands above its row
constexpr int frame = 2;
} // namespace

PageControl::PageControl(const QString &objectName, const QRect &rect, const QFont &tabFont, QWidget *parent)
    : QWidget(parent), m_tabFont(tabFont), m_stack(new QStackedWidget(this))
{
    setObjectName(objectName);
    setGeometry(rect);
    setFocusPolicy(Qt::TabFocus);
}

void PageControl::addPage(QWidget *page, const QString &caption)
{
    m_captions.append(caption);
    m_stack->addWidget(page);
    if (m_current < 0)
        m_current = 0;
    layOut();
}

QWidget *PageControl::page(int index) const
{
    return m_stack->widget(index);
}

void PageControl::setCurrentIndex(int index)
{
    if (index == m_current || index < 0 || index >= count())
        return;
    m_current = index;
    layOut();
    repaint(); // the tabs show the choice before the page, which may report a failure, comes up
    m_stack->setCurrentIndex(index);
    emit currentChanged(index);
}

int PageControl::rowHeight() const
{
    return QFontMetrics(m_tabFont).height() + 6;
}

void PageControl::layOut()
{
    const QFontMetrics metrics(m_tabFont);
    const int available = width();
    m_rows.clear();
    QList<int> widths;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int w = std::min(metrics.horizontalAdvance(m_captions.at(i)) + 2 * tabPadding, available);
        widths.append(w);
        if (m_rows.isEmpty() || used + w > available) {
            m_rows.append(QList<int>());
            used = 0;
        }
        m_rows.last().append(i);
        used += w;
    }

    // Rows are drawn from the bottom up, starting with the row of the current tab.
    int currentRow = 0;
    for (int r = 0; r < rowCount(); ++r) {
        if (m_rows.at(r).contains(m_current))
            currentRow = r;
    }
    const int h = rowHeight();
    m_tabRects = QList<QRect>(count());
    for (int r = 0; r < rowCount(); ++r) {
        const int fromBottom = (r - currentRow + rowCount()) % rowCount();
        const int y = tabRaise + (rowCount() - 1 - fromBottom) * h;
        const QList<int> &row = m_rows.at(r);
        int natural = 0;
        for (int i : row)
            natural += widths.at(i);
        // With more than one row, each row is stretched to the full width.
        const int extra = rowCount() > 1 ? available - natural : 0;
        int x = 0;
        int given = 0;
        for (qsizetype k = 0; k < row.size(); ++k) {
            const int i = row.at(k);
            int share = natural > 0 ? extra * widths.at(i) / natural : 0;
            if (k == row.size() - 1)
                share = extra - given;
            given += share;
            m_tabRects[i] = QRect(x, y, widths.at(i) + share, h);
            x += widths.at(i) + share;
        }
    }
    const int top = tabRaise + rowCount() * h;
    m_stack->setGeometry(frame, top + frame, width() - 2 * frame, height() - top - 2 * frame);
}

void PageControl::resizeEvent(QResizeEvent *)
{
    layOut();
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int top = tabRaise + rowCount() * rowHeight();
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = QRect(0, top, width(), height() - top);
    pane.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &p, this);

    p.setFont(m_tabFont);
    // The current tab last, so that it overlaps its neighbours.
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (i != m_current)
            order.append(i);
    }
    if (m_current >= 0)
        order.append(m_current);
    for (int i : std::as_const(order)) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.shape = QTabBar::RoundedNorth;
        tab.rect = m_tabRects.at(i);
        tab.text = m_captions.at(i);
        tab.position = QStyleOptionTab::Middle;
        tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (i == m_current) {
            tab.state |= QStyle::State_Selected;
            tab.rect.adjust(-tabRaise, -tabRaise, tabRaise, 0);
        }
        style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &p, this);
        const QRect textRect = m_tabRects.at(i).adjusted(0, i == m_current ? -1 : 1, 0, 0);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textRect, Qt::AlignCenter, m_captions.at(i));
        if (i == m_current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect.adjusted(3, 3, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}

void PageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < count(); ++i) {
        if (m_tabRects.at(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        setCurrentIndex((m_current + 1) % count());
    else if (event->key() == Qt::Key_Left)
        setCurrentIndex((m_current + count() - 1) % count());
    else
        QWidget::keyPressEvent(event);
}

} // namespace reference
