#include "userfolders.h"

#include "texts.h"

#include "text/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace shell::userfolders {

namespace {

bool holdsData(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral("Data"))).isDir();
}

// Copies every file below from into to, each writable by its owner (shipped files are read-only
// for the user).
bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        if (!QFile::copy(entry.filePath(), target))
            return false;
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

// Fills userData from shippedBase in a scratch folder beside it and moves it into place in one
// step, so that a second program starting at the same moment sees either nothing or all of it.
void seed(const QString &shippedBase, const QString &userData)
{
    const text::Error failed(texts::cannotCreateDataFolder.arg(QDir::toNativeSeparators(userData)));
    if (!QDir().mkpath(QFileInfo(userData).absolutePath()))
        throw failed;
    QTemporaryDir scratch(userData + QStringLiteral(".new-XXXXXX"));
    if (!scratch.isValid() || !copyTree(shippedBase, scratch.path()))
        throw failed;
    if (!QDir().rename(scratch.path(), userData) && !holdsData(userData))
        throw failed;
}

} // namespace

QString workingFolder(const QString &current, const QString &shippedBase, const QString &userData)
{
    if (holdsData(current) || !holdsData(shippedBase))
        return current;
    if (!QFileInfo::exists(userData))
        seed(shippedBase, userData);
    return userData;
}

QString settingsFile(const QString &programFolder, const QString &iniName, const QString &userConfig)
{
    if (QFileInfo(programFolder).isWritable())
        return QDir(programFolder).filePath(iniName);
    QDir().mkpath(userConfig);
    return QDir(userConfig).filePath(iniName);
}

} // namespace shell::userfolders
