// The plugin services the host registers, in registration order.
#pragma once

#include <string>
#include <vector>

#include "support/result.hpp"

namespace solvane::bridge {

struct PluginDescriptor {
    std::string name;                       // commands are "plugin:" + name + "|" + command
    std::vector<std::string> page_scripts;  // added to every page at document start
};

class PluginRegistry {
public:
    // Names must be non-empty, lower-case words and unique: they form command names.
    Status add(PluginDescriptor plugin);
    [[nodiscard]] const std::vector<PluginDescriptor>& plugins() const { return plugins_; }
    [[nodiscard]] std::vector<std::string> page_scripts() const;

private:
    std::vector<PluginDescriptor> plugins_;
};

}  // namespace solvane::bridge
