#pragma once

#include "shell/programprofile.h"

namespace obichalnik {

// The favourites program as one program of the suite.
extern const shell::ProgramProfile profile;

} // namespace obichalnik
