#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace artwork::detail {

// A large painting kept on disk once painted, so that later runs show it without painting it
// again. The copy is found by the artwork's version, the painting's name and its size and ratio;
// without a usable cache folder the picture is painted every time.
QPixmap kept(const QString &name, QSize size, qreal dpr, const std::function<QPixmap()> &paint);

} // namespace artwork::detail
