#pragma once

#include <string_view>

namespace solvane {

// Builds the application, runs its event loop on the calling thread and returns the
// process exit status once the application has exited (101 after any failure).
int run();

struct LaunchOptions {
    bool automation = false;  // only the test build of the host sets this
    // Development builds load the page from the front end's development server at this
    // origin instead of the embedded files; the bridge then serves that origin.
    std::string_view dev_server_origin;
};

int run_host(const LaunchOptions& options);

}  // namespace solvane
