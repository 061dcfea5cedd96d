// The three plugin services, registered in this order: opener, process, updater.
#pragma once

#include "bridge/plugin_registry.hpp"

namespace solvane::plugins {

bridge::PluginDescriptor opener_plugin();
bridge::PluginDescriptor process_plugin();
bridge::PluginDescriptor updater_plugin();

}  // namespace solvane::plugins
