// POSIX: the installer is started through the build's launcher command, directly with
// posix_spawn (no shell reads the paths), in its own session so it outlives this process.
#include <spawn.h>
#include <sys/types.h>

#include <system_error>
#include <vector>

#include "updater/hand_over.hpp"

extern char** environ;

namespace solvane::updater {

Status CommandStarter::ready() const {
    if (launcher_.empty()) return failure("this build of the program cannot install updates");
    return success();
}

Status CommandStarter::start(const InstallerLaunch& launch) {
    if (auto available = ready(); !available) return available;
    std::vector<std::string> words{launcher_,
                                   "--kind",
                                   launch.kind == InstallerKind::Msi ? "msi" : "exe",
                                   "--passive",
                                   "--relaunch",
                                   launch.relaunch.string(),
                                   launch.installer.string()};
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawn(&child, launcher_.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return failure("could not start the installer: " + std::generic_category().message(error));
    return success();
}

}  // namespace solvane::updater
