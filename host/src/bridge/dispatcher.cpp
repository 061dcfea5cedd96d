#include "bridge/dispatcher.hpp"

#include <exception>

#include "bridge/errors.hpp"

namespace solvane::bridge {

Dispatcher::Dispatcher(const PermissionSet& permissions, const PluginRegistry& plugins, CommandTable own_commands,
                       platform::HostServices& host)
    : permissions_(permissions), plugins_(plugins), own_commands_(std::move(own_commands)), host_(host) {
    link_->host = &host_;
}

Dispatcher::~Dispatcher() {
    const std::lock_guard lock(link_->mutex);
    link_->host = nullptr;
}

void Dispatcher::dispatch(const CallOrigin& origin, BridgeCall call, Reply reply) {
    const std::string_view name = call.command;
    // Pages that are not the program's own (another origin, a frame, a forged message)
    // are refused every call, the program's own commands included.
    if (!origin.local_page || !call.token_valid) return reply(bridge_error(ErrorCode::kNotAllowed, name));
    if (name.starts_with(kPluginPrefix)) {
        if (!permissions_.allows(origin, name)) return reply(bridge_error(ErrorCode::kNotAllowed, name));
        const auto rest = name.substr(kPluginPrefix.size());
        const auto bar = rest.find('|');
        const auto plugin_name = rest.substr(0, bar);
        const PluginDescriptor* plugin = plugins_.find(plugin_name);
        if (plugin == nullptr) return reply(bridge_error(ErrorCode::kPluginNotFound, plugin_name));
        const auto command =
            bar == std::string_view::npos ? plugin->commands.end() : plugin->commands.find(rest.substr(bar + 1));
        if (command == plugin->commands.end()) return reply(bridge_error(ErrorCode::kCommandNotFound, name));
        return run(command->second, std::move(call), std::move(reply));
    }
    const auto own = own_commands_.find(name);
    if (own == own_commands_.end()) return reply(bridge_error(ErrorCode::kCommandNotFound, name));
    run(own->second, std::move(call), std::move(reply));
}

void Dispatcher::run(const CommandFn& command, BridgeCall call, Reply reply) {
    auto context = std::make_shared<CommandContext>(std::move(call.command), std::move(call.args), host_, resources_,
                                                    link_, std::move(reply));
    // Whatever a command does, the page's promise settles once and no exception escapes.
    try {
        auto outcome = command(*context);
        if (!outcome.pending()) context->settle(std::move(outcome).take());
    } catch (const std::exception& error) {
        context->settle(bridge_error(ErrorCode::kCommandFailed, context->command(), error.what()));
    } catch (...) {
        context->settle(bridge_error(ErrorCode::kCommandFailed, context->command()));
    }
    // A pending command that kept no hold on its context is answered here, by the context's end.
}

}  // namespace solvane::bridge
