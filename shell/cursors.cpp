#include "cursors.h"

#include "artwork/artwork.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHash>

namespace shell::cursors {

namespace {
QHash<int, QCursor> &table()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerCursor(const QString &resourceName, CursorId id)
{
    const QPixmap picture = artwork::cursorPicture(resourceName, qGuiApp->devicePixelRatio());
    table().insert(int(id), QCursor(picture, 0, 0));
}

QCursor cursor(CursorId id)
{
    return table().value(int(id), QCursor(Qt::ArrowCursor));
}

void setOn(QWidget *control, CursorId id)
{
    control->setCursor(cursor(id));
    if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(control))
        scrolling->viewport()->setCursor(cursor(id));
}

} // namespace shell::cursors
