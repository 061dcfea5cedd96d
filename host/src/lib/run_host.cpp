#include <iostream>
#include <optional>
#include <string>

#include "bridge/plugin_registry.hpp"
#include "lib/app_context.hpp"
#include "lib/run.hpp"
#include "platform/platform.hpp"
#include "platform/stack_thread.hpp"
#include "plugins/plugins.hpp"

namespace solvane {
namespace {

constexpr int kFailureExit = 101;
constexpr std::size_t kContextStackBytes = 8U * 1024U * 1024U;

int fail(const std::string& message) {
    std::cerr << message << '\n';
    return kFailureExit;
}

Status build_and_run(const AppContext& context, const bridge::PluginRegistry& plugins, const LaunchOptions& options) {
    auto platform = platform::create_platform();
    if (!platform) return failure(platform.error());

    const auto& window = context.main_window;
    platform::MainWindowSpec spec{
        .window = window,
        .app_name = std::string(context.identity.product_name),
        .app_version = std::string(context.identity.version),
        .app_identifier = std::string(context.identity.identifier),
        .scheme = std::string(config::kAssetScheme),
        .start_url = std::string(config::kAssetScheme) + "://" + std::string(config::kAssetHost) +
                     std::string(window.entry_path),
        .page_scripts = plugins.page_scripts(),
        .automation = options.automation,
    };
    const assets::EmbeddedTable* table = context.assets;
    auto opened = platform.value()->open_main_window(
        spec, [table](std::string_view path) { return assets::serve_asset(*table, path); });
    if (!opened) return opened;
    return platform.value()->run();
}

}  // namespace

int run_host(const LaunchOptions& options) {
    const std::string product(config::kIdentity.product_name);

    bridge::PluginRegistry plugins;
    for (auto plugin : {plugins::opener_plugin(), plugins::process_plugin(), plugins::updater_plugin()}) {
        if (auto added = plugins.add(std::move(plugin)); !added) {
            return fail("error while running " + product + ": " + added.error());
        }
    }

    // The context is large to build; it gets its own thread with a generous stack.
    std::optional<Result<AppContext>> built;
    auto thread = platform::run_on_thread_with_stack(kContextStackBytes,
                                                     [&] { built.emplace(build_app_context(assets::embedded_front_end())); });
    if (!thread) return fail("unable to create thread with 8MiB stack");
    if (!built || !built->ok()) {
        return fail("the generated application context failed during creation: " +
                    (built ? built->error() : std::string("no context was returned")));
    }

    auto ran = build_and_run(built->value(), plugins, options);
    if (!ran) return fail("error while running " + product + ": " + ran.error());
    return 0;
}

}  // namespace solvane
