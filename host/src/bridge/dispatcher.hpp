// Routes a decoded call: plugin commands through the permission set and the plugin
// registry, every other name to the program's own commands.
#pragma once

#include <map>
#include <memory>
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
               platform::HostServices& host);
    // Calls still pending are cut off: their late answers are dropped.
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Runs on the UI thread. `reply` is called exactly once, on the UI thread: at once for
    // refusals and synchronous commands, later for commands that return `kPending`.
    void dispatch(const CallOrigin& origin, BridgeCall call, Reply reply);

    ResourceTable& resources() { return *resources_; }

private:
    void run(const CommandFn& command, BridgeCall call, Reply reply);

    const PermissionSet& permissions_;
    const PluginRegistry& plugins_;
    CommandTable own_commands_;
    platform::HostServices& host_;
    std::shared_ptr<ResourceTable> resources_ = std::make_shared<ResourceTable>();
    std::shared_ptr<CallLink> link_ = std::make_shared<CallLink>();
};

}  // namespace solvane::bridge
