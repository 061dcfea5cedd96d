#include "updater/hand_over.hpp"

namespace solvane::updater {

Status hand_over(const Installer& installer, const HandOverSteps& steps) {
    if (steps.starter == nullptr) return failure("no installer starter");
    if (auto ready = steps.starter->ready(); !ready) return ready;
    auto file = write_private_installer(installer, steps.temp_root);
    if (!file) return Error{file.error()};
    if (steps.before_exit) steps.before_exit();
    auto started = steps.starter->start(InstallerLaunch{file.value(), installer.kind, steps.relaunch});
    if (!started) {
        remove_private_installer(file.value());
        return started;
    }
    // The installer replaces this program; it must not find it still running.
    if (steps.exit_process) steps.exit_process(0);
    return success();
}

}  // namespace solvane::updater
