// The update service plugin: "check", "download", "install", "download_and_install".
#pragma once

#include <functional>
#include <memory>

#include "bridge/plugin_registry.hpp"
#include "updater/hand_over.hpp"
#include "updater/update_service.hpp"

namespace solvane::plugins {

// What the plugin works with; tests replace the network and the installer starter.
struct UpdaterEnvironment {
    updater::UpdaterSettings settings;
    updater::Fetch fetch;
    std::shared_ptr<updater::InstallerStarter> starter;
    std::function<void()> before_exit;  // runs after the installer is written, before the run ends
};

// The executable's own settings (endpoint, public key, launcher, extra CA file), compiled
// once per executable so the test build of the host can differ from the shipped one.
const updater::UpdaterSettings& updater_build_settings();

// The real network and the platform's installer starter for these settings.
UpdaterEnvironment updater_environment(updater::UpdaterSettings settings);

bridge::PluginDescriptor updater_plugin(UpdaterEnvironment environment);

}  // namespace solvane::plugins
