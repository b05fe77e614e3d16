#pragma once

#include <QCursor>
#include <QString>

class QWidget;

namespace shell {

// The four custom cursors, under the ids every program uses.
enum class CursorId { Burn = 12, Pro = 14, Malet = 16, Pen = 18 };

namespace cursors {
// Loads the cursor picture of that resource name and registers it under the id; registering an
// id again is harmless.
void registerCursor(const QString &resourceName, CursorId id);
// A registered cursor (the arrow when the id was never registered).
QCursor cursor(CursorId id);
// Gives a registered cursor to a control, and to the viewport of one that scrolls.
void setOn(QWidget *control, CursorId id);
} // namespace cursors

} // namespace shell
