#pragma once

#include "artwork/artwork.h"

#include <QString>

namespace shell {

// What every program does before it creates its windows: its title (the name on the taskbar
// and on message boxes), its icon, Bulgarian texts in Qt's own dialogs, installed faces for the
// face names the settings use, and a life that ends only when its main window closes.
void setUpApplication(const QString &title, artwork::Program program);

} // namespace shell
