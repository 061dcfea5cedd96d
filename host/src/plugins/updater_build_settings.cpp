// Compiled once per executable with that executable's update settings (see host/CMakeLists.txt):
// the shipped program, the test build of the host, the unit tests and fuzzers.
#include "config/app_identity.hpp"
#include "plugins/updater_plugin.hpp"

#ifndef SOLVANE_UPDATER_ENDPOINT
#error "SOLVANE_UPDATER_ENDPOINT must be set by the build"
#endif
#ifndef SOLVANE_UPDATER_PUBKEY
#error "SOLVANE_UPDATER_PUBKEY must be set by the build"
#endif
#ifndef SOLVANE_UPDATER_BUNDLE_TYPE
#define SOLVANE_UPDATER_BUNDLE_TYPE "msi"
#endif
#ifndef SOLVANE_UPDATER_LAUNCHER
#define SOLVANE_UPDATER_LAUNCHER ""
#endif
#ifndef SOLVANE_UPDATER_EXTRA_CA_FILE
#define SOLVANE_UPDATER_EXTRA_CA_FILE ""
#endif

namespace solvane::plugins {

const updater::UpdaterSettings& updater_build_settings() {
    static const updater::UpdaterSettings settings{
        .endpoints = {SOLVANE_UPDATER_ENDPOINT},
        .public_key = SOLVANE_UPDATER_PUBKEY,
        // The product ships for 64-bit Windows; other builds stand in for it.
        .target = {.os = "windows", .arch = "x86_64", .installer = SOLVANE_UPDATER_BUNDLE_TYPE},
        .current_version = std::string(config::kIdentity.version),
        .transport = {.user_agent = "solvane-desktop-shell-updater/" + std::string(config::kIdentity.version),
                      .extra_ca_file = SOLVANE_UPDATER_EXTRA_CA_FILE},
        .launcher = SOLVANE_UPDATER_LAUNCHER,
    };
    return settings;
}

}  // namespace solvane::plugins
