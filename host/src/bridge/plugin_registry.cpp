#include "bridge/plugin_registry.hpp"

#include <algorithm>

namespace solvane::bridge {

Status PluginRegistry::add(PluginDescriptor plugin) {
    const bool well_formed = !plugin.name.empty() && std::all_of(plugin.name.begin(), plugin.name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || c == '-' || c == '_';
    });
    if (!well_formed) return failure("invalid plugin name: " + plugin.name);
    const bool taken =
        std::any_of(plugins_.begin(), plugins_.end(), [&](const PluginDescriptor& p) { return p.name == plugin.name; });
    if (taken) return failure("plugin registered twice: " + plugin.name);
    plugins_.push_back(std::move(plugin));
    return success();
}

const PluginDescriptor* PluginRegistry::find(std::string_view name) const {
    for (const auto& plugin : plugins_) {
        if (plugin.name == name) return &plugin;
    }
    return nullptr;
}

std::vector<std::string> PluginRegistry::page_scripts() const {
    std::vector<std::string> scripts;
    for (const auto& plugin : plugins_) {
        scripts.insert(scripts.end(), plugin.page_scripts.begin(), plugin.page_scripts.end());
    }
    return scripts;
}

}  // namespace solvane::bridge
