#pragma once

#include <QListWidget>

namespace shell {

// A list whose entries the user picks with a left click or by moving through it with the keys.
// Only that is a pick: the current row that the list sets by itself (when it gets the focus, or
// its window is shown again) is none, and the right button picks nothing.
class PickList : public QListWidget
{
    Q_OBJECT
public:
    explicit PickList(QWidget *parent);

signals:
    void picked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_rowAtPress = -1;
};

} // namespace shell
