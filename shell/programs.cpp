#include "programs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

namespace {

class DesktopService final : public ProgramService
{
public:
    void startProgram(const QString &name) override
    {
        QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (!QFileInfo(path).isExecutable())
            path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            QProcess::startDetached(path, {}, QDir::currentPath());
    }
    void openAddress(const QString &address) override { QDesktopServices::openUrl(QUrl(address)); }
};

DesktopService desktop;
ProgramService *current = &desktop;

} // namespace

namespace programs {

void start(const QString &name)
{
    current->startProgram(name);
}

void open(const QString &address)
{
    current->openAddress(address);
}

void setService(ProgramService *service)
{
    current = service ? service : &desktop;
}

} // namespace programs

} // namespace shell
