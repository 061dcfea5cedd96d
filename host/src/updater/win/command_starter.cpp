// Windows: installers are handed to the shell (an MSI package through the system's msiexec),
// which is always there, so the build's launcher command is not used.
#include "platform/win/installer_shell.hpp"
#include "updater/hand_over.hpp"

namespace solvane::updater {

Status CommandStarter::ready() const {
    return success();
}

Status CommandStarter::start(const InstallerLaunch& launch) {
    auto system = platform::win::system_directory();
    if (!system) return Error{system.error()};
    const auto kind = launch.kind == InstallerKind::Msi ? platform::win::InstallerPackage::Msi
                                                        : platform::win::InstallerPackage::Executable;
    auto command = platform::win::installer_command(kind, launch.installer, launch.relaunch, system.value());
    if (!command) return Error{command.error()};
    return platform::win::start_through_shell(command.value());
}

}  // namespace solvane::updater
