#include "updater/hand_over.hpp"

namespace solvane::updater {

Status hand_over(const Installer& installer, const HandOverSteps& steps) {
    if (steps.starter == nullptr || !steps.end_run_then) return failure("no installer starter");
    if (auto ready = steps.starter->ready(); !ready) return ready;
    auto file = write_private_installer(installer, steps.temp_root);
    if (!file) return Error{file.error()};
    if (steps.before_exit) steps.before_exit();
    // The installer replaces this program, so it starts only once the window is gone and the
    // page's storage is written; the program ends right after it.
    auto ending = steps.end_run_then(
        [starter = steps.starter, launch = InstallerLaunch{file.value(), installer.kind, steps.relaunch}] {
            auto started = starter->start(launch);
            if (!started) remove_private_installer(launch.installer);
            return started;
        });
    if (!ending) remove_private_installer(file.value());
    return ending;
}

}  // namespace solvane::updater
