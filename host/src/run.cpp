// Compiled once per executable: the shipped program never allows automation and serves
// only its embedded files; the test build allows a WebDriver session to drive its real
// window; the development build loads the page from the development server.
#include "lib/run.hpp"

#ifndef SOLVANE_ALLOW_AUTOMATION
#define SOLVANE_ALLOW_AUTOMATION 0
#endif

#ifndef SOLVANE_DEV_SERVER_ORIGIN
#define SOLVANE_DEV_SERVER_ORIGIN ""
#endif

namespace solvane {

int run() {
    return run_host(
        LaunchOptions{.automation = SOLVANE_ALLOW_AUTOMATION != 0, .dev_server_origin = SOLVANE_DEV_SERVER_ORIGIN});
}

}  // namespace solvane
