#include <unistd.h>

#include "platform/platform.hpp"

namespace solvane::platform {

Status restart_program() {
    // The same executable, started afresh with no arguments (the program takes none).
    char program[] = "/proc/self/exe";
    char* const arguments[] = {program, nullptr};
    execv(program, arguments);
    return failure("the program could not be restarted");
}

}  // namespace solvane::platform
