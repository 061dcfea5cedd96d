// The plugin services the host registers, in registration order, with their commands.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/command.hpp"
#include "support/result.hpp"

namespace solvane::bridge {

struct PluginDescriptor {
    std::string name;                       // commands are "plugin:" + name + "|" + command
    std::vector<std::string> page_scripts;  // added to every page at document start
    std::map<std::string, CommandFn, std::less<>> commands;
};

class PluginRegistry {
public:
    // Names must be non-empty, lower-case words and unique: they form command names.
    Status add(PluginDescriptor plugin);
    [[nodiscard]] const std::vector<PluginDescriptor>& plugins() const { return plugins_; }
    [[nodiscard]] const PluginDescriptor* find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> page_scripts() const;

private:
    std::vector<PluginDescriptor> plugins_;
};

}  // namespace solvane::bridge
