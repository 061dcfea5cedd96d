#include "bridge/dispatcher.hpp"

#include <exception>
#include <memory>

namespace solvane::bridge {

std::string not_allowed(std::string_view command) {
    return "Command " + std::string(command) + " not allowed by ACL";
}

void Dispatcher::dispatch(const CallOrigin& origin, const BridgeCall& call, Reply reply) {
    const std::string_view name = call.command;
    // Pages that are not the program's own (another origin, a frame, a forged message)
    // are refused every call, the program's own commands included.
    if (!origin.local_page || !call.token_valid) {
        reply(failure(not_allowed(name)));
        return;
    }
    if (name.starts_with(kPluginPrefix)) {
        if (!permissions_.allows(origin, name)) {
            reply(failure(not_allowed(name)));
            return;
        }
        const auto rest = name.substr(kPluginPrefix.size());
        const auto bar = rest.find('|');
        const auto plugin_name = rest.substr(0, bar);
        const PluginDescriptor* plugin = plugins_.find(plugin_name);
        if (plugin == nullptr) {
            reply(failure("plugin " + std::string(plugin_name) + " not found"));
            return;
        }
        const auto command = bar == std::string_view::npos ? plugin->commands.end()
                                                           : plugin->commands.find(rest.substr(bar + 1));
        if (command == plugin->commands.end()) {
            reply(failure("Command " + std::string(name) + " not found"));
            return;
        }
        run(command->second, call, std::move(reply));
        return;
    }
    const auto own = own_commands_.find(name);
    if (own == own_commands_.end()) {
        reply(failure("Command " + std::string(name) + " not found"));
        return;
    }
    run(own->second, call, std::move(reply));
}

void Dispatcher::run(const CommandFn& command, const BridgeCall& call, Reply reply) {
    // Whatever a command does, the page's promise settles once and no exception escapes.
    auto settled = std::make_shared<bool>(false);
    Reply once = [settled, reply = std::move(reply)](Result<nlohmann::json> outcome) {
        if (*settled) return;
        *settled = true;
        reply(std::move(outcome));
    };
    CommandContext context{host_, resources_};
    try {
        command(Arguments(call.command, call.args), context, once);
    } catch (const std::exception& error) {
        once(failure("command " + call.command + " failed: " + error.what()));
    } catch (...) {
        once(failure("command " + call.command + " failed"));
    }
}

}  // namespace solvane::bridge
