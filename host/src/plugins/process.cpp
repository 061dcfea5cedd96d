#include "plugins/plugins.hpp"

namespace solvane::plugins {

bridge::PluginDescriptor process_plugin() {
    bridge::PluginDescriptor plugin{"process", {}, {}};
    plugin.commands.emplace("restart", [](const bridge::Arguments&, bridge::CommandContext& context, bridge::Reply reply) {
        // On success the process is replaced and the page is gone before any reply.
        auto restarted = context.host.restart_process();
        reply(restarted ? Result<nlohmann::json>(nlohmann::json(nullptr)) : Error{restarted.error()});
    });
    // Exists, but the permission manifest never grants it to the page.
    plugin.commands.emplace("exit", [](const bridge::Arguments& args, bridge::CommandContext& context, bridge::Reply reply) {
        auto code = args.optional_integer("code");
        if (!code) return reply(Error{code.error()});
        context.host.exit_process(static_cast<int>(code.value().value_or(0)));
        reply(nlohmann::json(nullptr));
    });
    return plugin;
}

}  // namespace solvane::plugins
