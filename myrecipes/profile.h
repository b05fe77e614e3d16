#pragma once

#include "shell/programprofile.h"

namespace goshtavnik {

// The my-recipes program as one program of the suite.
extern const shell::ProgramProfile profile;

} // namespace goshtavnik
