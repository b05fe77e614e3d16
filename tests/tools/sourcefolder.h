#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A small but complete authored-content folder. Each entry of changes replaces or adds a file
// (path under the folder); a null QByteArray removes it.
void writeSourceFolder(const QString &root, const QMap<QString, QByteArray> &changes = {});
