#pragma once

#include <QString>

namespace shell {

// The running program's settings file: the name its profile gives, beside its executable (or,
// before a profile is set, its executable's path with ".ini" for the extension).
QString programSettingsPath();
// The start-up path sets it from the profile; tests point the programs at a file of their own.
void setProgramSettingsPath(const QString &path);

} // namespace shell
