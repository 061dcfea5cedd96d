// Hands a downloaded installer to the Windows shell in passive mode (progress shown, no
// questions asked), asking it to start the program again when it has finished. An MSI
// package goes through the system's own msiexec; an executable installer is started itself.
#pragma once

#include <filesystem>
#include <string>

#include "support/result.hpp"

namespace solvane::platform::win {

enum class InstallerPackage { Msi, Executable };

struct ShellCommand {
    std::filesystem::path program;
    std::wstring parameters;
};

// The command that installs `installer` passively and then starts `relaunch`. MSI packages:
// `<system>\msiexec.exe /i "<installer>" /passive /norestart RELAUNCH="<relaunch>"` (the
// package starts RELAUNCH when it has finished; /norestart keeps Windows itself from
// rebooting). Executable installers: `"<installer>" /PASSIVE /RELAUNCH="<relaunch>"`.
// Both paths must be absolute file paths; msiexec is taken from `system_dir` by full path,
// never through the search path.
Result<ShellCommand> installer_command(InstallerPackage kind, const std::filesystem::path& installer,
                                       const std::filesystem::path& relaunch, const std::filesystem::path& system_dir);

// The system folder (System32) that holds msiexec.
Result<std::filesystem::path> system_directory();

// Starts the command through the shell without waiting for it; no error dialog is shown.
Status start_through_shell(const ShellCommand& command);

}  // namespace solvane::platform::win
