#pragma once

#include <QListWidget>

namespace shell {

// The list of recipe names in every recipe window: flat, 13-pixel rows. The user picks a recipe with a left
// click or by moving through the list with the keys; the right button only opens the menu, so the highlighted
// name stays the one whose recipe is shown.
class RecipeList final : public QListWidget
{
    Q_OBJECT
public:
    RecipeList(const QRect &rect, QWidget *parent);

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
