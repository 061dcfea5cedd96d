// Feeds arbitrary page messages through the call decoder and the dispatcher, as the
// transport would, against a recording host. Whatever arrives, the call must settle
// exactly once and nothing may crash, leak or run a host action outside the grants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bridge/call.hpp"
#include "bridge/dispatcher.hpp"
#include "config/app_identity.hpp"
#include "lib/session_secret_commands.hpp"
#include "plugins/plugins.hpp"
#include "support/fake_host.hpp"

namespace {

constexpr std::string_view kToken = "fuzz-token";

struct World {
    World() {
        for (auto& plugin : solvane::plugins::core_plugins(solvane::config::kIdentity)) (void)plugins.add(std::move(plugin));
        (void)plugins.add(solvane::plugins::opener_plugin());
        (void)plugins.add(solvane::plugins::process_plugin());
        (void)plugins.add(solvane::plugins::updater_plugin());
    }
    solvane::testing::FakeHost host;
    solvane::bridge::PluginRegistry plugins;
    solvane::bridge::Dispatcher dispatcher{solvane::bridge::compiled_permissions(), plugins,
                                           solvane::session_secret_commands(), host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    auto call = solvane::bridge::decode_call(message, kToken);
    if (!call) {
        (void)solvane::bridge::encode_reply(solvane::Error{call.error()});
        return 0;
    }
    int replies = 0;
    // The first byte picks the origin, so both own and foreign pages are explored.
    const bool own_page = size > 0 && (data[0] & 1U) != 0;
    world.dispatcher.dispatch({"main", own_page}, call.value(), [&](solvane::Result<nlohmann::json> outcome) {
        ++replies;
        (void)solvane::bridge::encode_reply(outcome);
    });
    if (replies != 1) std::abort();
    // The process plugin's exit is never granted, so no input may reach it.
    if (!world.host.exits.empty()) std::abort();
    if (world.dispatcher.resources().size() > 1000) std::abort();
    return 0;
}
