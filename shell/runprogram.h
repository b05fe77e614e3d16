#pragma once

#include "programprofile.h"
#include "windowset.h"

#include <functional>
#include <memory>

namespace shell {

// What every program does before it creates its windows: its title (the name on the taskbar
// and on message boxes, never appended to its windows' own titles), its icon, Bulgarian texts in Qt's own
// dialogs, installed faces for the face names the settings use, and a life that ends only when its main
// window closes.
void setUpApplication(const ProgramProfile &profile);

// The running program's display name: its taskbar entry and the title of its message boxes.
QString programName();

// The one start-up path of every program: sets the application up for the profile, keeps the
// settings in the profile's file (beside the executable, or in the user's configuration when the
// program may not write there), works in the user's data folder when started outside a folder
// holding Data/ and a base is shipped with the program, creates the window set, shows its main
// window and runs until the program ends. A failure while the windows are created is shown in an
// error box and written to standard error, and the program ends with exit status 1 before any
// window appears.
int runProgram(int &argc, char **argv, const ProgramProfile &profile,
               const std::function<std::unique_ptr<WindowSet>()> &createWindows);

} // namespace shell
