#include "settingsfile.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {
QString settingsPath;
} // namespace

QString programSettingsPath()
{
    if (!settingsPath.isEmpty())
        return settingsPath;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.path() + u'/' + exe.completeBaseName() + u".ini"_s;
}

void setProgramSettingsPath(const QString &path)
{
    settingsPath = path;
}

} // namespace shell
