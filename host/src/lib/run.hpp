#pragma once

namespace solvane {

// Builds the application, runs its event loop on the calling thread and returns the
// process exit status once the application has exited (101 after any failure).
int run();

struct LaunchOptions {
    bool automation = false;  // only the test build of the host sets this
};

int run_host(const LaunchOptions& options);

}  // namespace solvane
