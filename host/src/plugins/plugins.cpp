#include "plugins/plugins.hpp"

namespace solvane::plugins {

bridge::PluginDescriptor opener_plugin() { return {"opener", {}}; }
bridge::PluginDescriptor process_plugin() { return {"process", {}}; }
bridge::PluginDescriptor updater_plugin() { return {"updater", {}}; }

}  // namespace solvane::plugins
