#pragma once

#include "shell/programprofile.h"

namespace yastovnik {

// The cookbook as one program of the suite.
extern const shell::ProgramProfile profile;

} // namespace yastovnik
