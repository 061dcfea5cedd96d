// Compiled once per executable: the shipped program never allows automation, the test
// build of the host does, so a WebDriver session can drive its real window.
#include "lib/run.hpp"

#ifndef SOLVANE_ALLOW_AUTOMATION
#define SOLVANE_ALLOW_AUTOMATION 0
#endif

namespace solvane {

int run() { return run_host(LaunchOptions{.automation = SOLVANE_ALLOW_AUTOMATION != 0}); }

}  // namespace solvane
