/*
 * Hands the profile and a factory for the window set to the shared program runner.
 */
#include "forms.h"
#include "profile.h"

#include "shell/runprogram.h"

int main(int argc, char **argv)
{
    return shell::runProgram(argc, argv, goshtavnik::profile,
                             [] { return std::make_unique<goshtavnik::Forms>(); });
}
