// Routes a decoded call: plugin commands through the permission set and the plugin
// registry, every other name to the program's own commands.
#pragma once

#include <map>
#include <string>

#include "bridge/call.hpp"
#include "bridge/permission_set.hpp"
#include "bridge/plugin_registry.hpp"

namespace solvane::bridge {

using CommandTable = std::map<std::string, CommandFn, std::less<>>;

inline constexpr std::string_view kPluginPrefix = "plugin:";

class Dispatcher {
public:
    Dispatcher(const PermissionSet& permissions, const PluginRegistry& plugins, CommandTable own_commands,
               HostServices& host)
        : permissions_(permissions), plugins_(plugins), own_commands_(std::move(own_commands)), host_(host) {}

    // Settles `reply` exactly once, possibly later for commands that work in the background.
    void dispatch(const CallOrigin& origin, const BridgeCall& call, Reply reply);

    ResourceTable& resources() { return resources_; }

private:
    void run(const CommandFn& command, const BridgeCall& call, Reply reply);

    const PermissionSet& permissions_;
    const PluginRegistry& plugins_;
    CommandTable own_commands_;
    HostServices& host_;
    ResourceTable resources_;
};

std::string not_allowed(std::string_view command);

}  // namespace solvane::bridge
