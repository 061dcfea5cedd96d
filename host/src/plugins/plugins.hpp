// The plugin services: the three the program registers (opener, process, updater, in
// that order) and the framework's core query modules the permission manifest grants.
#pragma once

#include <string_view>

#include "bridge/plugin_registry.hpp"
#include "config/app_identity.hpp"

namespace solvane::plugins {

bridge::PluginDescriptor opener_plugin();
bridge::PluginDescriptor process_plugin();
bridge::PluginDescriptor updater_plugin();

// app, event, image, menu, path, resources, tray, webview, window.
std::vector<bridge::PluginDescriptor> core_plugins(const config::AppIdentity& identity);

// The opener's URL scope: an address matching none of these patterns is refused.
bool url_in_opener_scope(std::string_view url);

}  // namespace solvane::plugins
