// The bridge side of the update service: reads the page's arguments, keeps pending updates
// under resource ids, reports download progress on the page's channel and settles the
// reply. The work itself is in updater/.
#include <filesystem>
#include <map>

#include "bridge/channel.hpp"
#include "plugins/plugins.hpp"
#include "plugins/updater_plugin.hpp"

namespace solvane::plugins {
namespace {

using nlohmann::json;
using updater::PendingUpdate;

// ---------------------------------------------------------------------------------------
// Worker seam. Network work must not run on the UI thread: `work` owns copies of all it
// needs and touches no bridge object, so it may run on any thread; `settle` runs on the UI
// thread with the outcome and may use the call's resources, channel and reply. Until the
// platform's dispatch to the UI thread reaches commands, both run here, one after the
// other, on the calling thread. The threaded form is:
//     std::thread([=] { auto outcome = work(); dispatch([=] { settle(outcome); }); }).detach();
// and `on_ui_thread` becomes `dispatch`.
template <typename T>
void off_ui_thread(std::function<T()> work, std::function<void(T)> settle) {
    settle(work());
}

void on_ui_thread(const std::function<void()>& task) {
    task();
}
// ---------------------------------------------------------------------------------------

// Shared by the plugin's commands; touched only on the UI thread.
struct UpdaterState {
    UpdaterEnvironment environment;
    // Which resource ids hold pending updates: the table itself keeps untyped objects.
    std::map<std::uint32_t, std::weak_ptr<PendingUpdate>> updates;
};

Result<updater::RequestOptions> read_options(const bridge::Arguments& args) {
    auto headers = args.optional_pairs("headers");
    if (!headers) return Error{headers.error()};
    auto timeout = args.optional_integer("timeout");
    if (!timeout) return Error{timeout.error()};
    if (timeout.value() && *timeout.value() < 0) {
        return failure("invalid args `timeout` for command `" + args.command() + "`: expected milliseconds");
    }
    updater::RequestOptions options{.headers = std::move(headers).value(), .timeout = std::nullopt};
    if (timeout.value()) options.timeout = std::chrono::milliseconds(*timeout.value());
    return options;
}

Result<std::shared_ptr<PendingUpdate>> find_update(const UpdaterState& state, bridge::ResourceTable& resources,
                                                   std::uint32_t rid) {
    const auto known = state.updates.find(rid);
    const auto kept = resources.get<void>(rid);
    if (known == state.updates.end() || !kept) return failure("resource id " + std::to_string(rid) + " not found");
    auto update = known->second.lock();
    if (update.get() != kept.get()) return failure("resource id " + std::to_string(rid) + " not found");
    return update;
}

// Progress messages for the page's channel, posted to the UI thread as they come.
updater::DownloadProgress channel_progress(const std::shared_ptr<bridge::Channel>& channel) {
    return updater::DownloadProgress{
        .started =
            [channel](std::optional<std::uint64_t> length) {
                json data{{"contentLength", length ? json(*length) : json(nullptr)}};
                on_ui_thread([channel, data] { channel->send({{"event", "Started"}, {"data", data}}); });
            },
        .chunk =
            [channel](std::size_t length) {
                on_ui_thread([channel, length] {
                    channel->send({{"event", "Progress"}, {"data", {{"chunkLength", length}}}});
                });
            },
        .finished =
            [channel] {
                on_ui_thread([channel] { channel->send({{"event", "Finished"}}); });
            },
    };
}

std::filesystem::path temp_root(const bridge::HostServices& host) {
    if (auto temp = host.base_directory("temp")) return *temp;
    std::error_code error;
    auto fallback = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : fallback;
}

// Writes and starts the installer, then ends the process; returns only on failure.
Status install(UpdaterState& state, bridge::CommandContext& context, const updater::Installer& installer) {
    auto relaunch = updater::running_program();
    if (!relaunch) return Error{relaunch.error()};
    bridge::HostServices& host = context.host;
    return updater::hand_over(installer, updater::HandOverSteps{
                                             .temp_root = temp_root(host),
                                             .relaunch = relaunch.value(),
                                             .before_exit = state.environment.before_exit,
                                             .starter = state.environment.starter.get(),
                                             .exit_process = [&host](int code) { host.exit_process(code); },
                                         });
}

void check(const std::shared_ptr<UpdaterState>& state, const bridge::Arguments& args, bridge::CommandContext& context,
           bridge::Reply reply) {
    auto options = read_options(args);
    if (!options) return reply(Error{options.error()});
    bridge::ResourceTable& resources = context.resources;
    off_ui_thread<Result<std::optional<PendingUpdate>>>(
        [settings = state->environment.settings, fetch = state->environment.fetch, options = options.value()] {
            return updater::check_for_update(settings, options, fetch);
        },
        [state, &resources, reply](Result<std::optional<PendingUpdate>> outcome) {
            if (!outcome) return reply(Error{outcome.error()});
            if (!outcome.value()) return reply(json(nullptr));
            auto update = std::make_shared<PendingUpdate>(std::move(*outcome.value()));
            std::erase_if(state->updates, [](const auto& entry) { return entry.second.expired(); });
            const auto rid = resources.add(update);
            state->updates[rid] = update;
            reply(updater::update_metadata(*update, rid));
        });
}

// Reads `rid`, `onEvent`, `headers`, `timeout` in that order, downloads and verifies, then
// hands the verified installer to `next` on the UI thread.
void download_then(const std::shared_ptr<UpdaterState>& state, const bridge::Arguments& args,
                   bridge::CommandContext& context, bridge::Reply reply,
                   std::function<void(const std::shared_ptr<PendingUpdate>&, updater::Installer)> next) {
    auto rid = args.required_id("rid");
    if (!rid) return reply(Error{rid.error()});
    auto channel_id = args.required_channel("onEvent");
    if (!channel_id) return reply(Error{channel_id.error()});
    auto options = read_options(args);
    if (!options) return reply(Error{options.error()});
    auto update = find_update(*state, context.resources, rid.value());
    if (!update) return reply(Error{update.error()});

    auto channel = std::make_shared<bridge::Channel>(channel_id.value(), context.host);
    auto pending = update.value();
    off_ui_thread<Result<updater::Installer>>(
        [settings = state->environment.settings, fetch = state->environment.fetch, snapshot = *pending,
         call = updater::merge_options(pending->options, options.value()), progress = channel_progress(channel)] {
            return updater::download_update(snapshot, call, settings, fetch, &progress);
        },
        [channel, pending, reply, next = std::move(next)](Result<updater::Installer> outcome) {
            channel->end();
            if (!outcome) return reply(Error{outcome.error()});
            next(pending, std::move(outcome).value());
        });
}

}  // namespace

bridge::PluginDescriptor updater_plugin(UpdaterEnvironment environment) {
    auto state = std::make_shared<UpdaterState>(UpdaterState{std::move(environment), {}});
    bridge::PluginDescriptor plugin{"updater", {}, {}};

    plugin.commands.emplace("check", [state](const bridge::Arguments& args, bridge::CommandContext& context,
                                             bridge::Reply reply) { check(state, args, context, std::move(reply)); });

    // Keeps the verified installer with the pending update for a later "install".
    plugin.commands.emplace(
        "download", [state](const bridge::Arguments& args, bridge::CommandContext& context, bridge::Reply reply) {
            download_then(state, args, context, reply,
                          [reply](const std::shared_ptr<PendingUpdate>& update, updater::Installer installer) {
                              update->downloaded = std::move(installer);
                              reply(json(nullptr));
                          });
        });

    plugin.commands.emplace(
        "install", [state](const bridge::Arguments& args, bridge::CommandContext& context, bridge::Reply reply) {
            auto rid = args.required_id("rid");
            if (!rid) return reply(Error{rid.error()});
            auto update = find_update(*state, context.resources, rid.value());
            if (!update) return reply(Error{update.error()});
            if (!update.value()->downloaded) return reply(failure("the update has not been downloaded yet"));
            auto installed = install(*state, context, *update.value()->downloaded);
            reply(installed ? Result<json>(json(nullptr)) : Error{installed.error()});
        });

    plugin.commands.emplace("download_and_install", [state](const bridge::Arguments& args,
                                                            bridge::CommandContext& context, bridge::Reply reply) {
        download_then(state, args, context, reply,
                      [state, &context, reply](const std::shared_ptr<PendingUpdate>&, updater::Installer installer) {
                          auto installed = install(*state, context, installer);
                          reply(installed ? Result<json>(json(nullptr)) : Error{installed.error()});
                      });
    });
    return plugin;
}

UpdaterEnvironment updater_environment(updater::UpdaterSettings settings) {
    auto fetch = updater::https_fetch(settings.transport);
    auto starter = std::make_shared<updater::CommandStarter>(settings.launcher);
    return UpdaterEnvironment{std::move(settings), std::move(fetch), std::move(starter), {}};
}

bridge::PluginDescriptor updater_plugin() {
    return updater_plugin(updater_environment(updater_build_settings()));
}

}  // namespace solvane::plugins
