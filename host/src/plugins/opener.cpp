#include <array>
#include <filesystem>

#include "plugins/opener_script.hpp"
#include "plugins/plugins.hpp"
#include "support/glob.hpp"
#include "support/utf8_path.hpp"

namespace solvane::plugins {
namespace {

constexpr std::array<std::string_view, 4> kAllowedUrls{"mailto:*", "tel:*", "http://*", "https://*"};

void open_url(const bridge::Arguments& args, bridge::CommandContext& context, bridge::Reply reply) {
    auto url = args.required_string("url");
    if (!url) return reply(Error{url.error()});
    auto with = args.optional_string("with");
    if (!with) return reply(Error{with.error()});
    if (with.value()) return reply(failure("opening with a named program is not supported"));
    if (!url_in_opener_scope(url.value())) {
        return reply(failure("Not allowed to open url " + url.value()));
    }
    auto opened = context.host.open_external(url.value());
    if (!opened) return reply(Error{opened.error()});
    reply(nlohmann::json(nullptr));
}

void reveal_item_in_dir(const bridge::Arguments& args, bridge::CommandContext& context, bridge::Reply reply) {
    auto path = args.required_string("path");
    if (!path) return reply(Error{path.error()});
    std::error_code ec;
    const std::filesystem::path item = path_from_utf8(path.value());
    if (!item.is_absolute() || !std::filesystem::exists(item, ec)) {
        return reply(failure("path does not name an existing item: " + path.value()));
    }
    auto shown = context.host.reveal_in_folder(path.value());
    if (!shown) return reply(Error{shown.error()});
    reply(nlohmann::json(nullptr));
}

}  // namespace

bool url_in_opener_scope(std::string_view url) {
    // Control characters never belong in an address handed to another program.
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    for (auto pattern : kAllowedUrls) {
        if (glob_matches(pattern, url)) return true;
    }
    return false;
}

bridge::PluginDescriptor opener_plugin() {
    bridge::PluginDescriptor plugin{"opener", {std::string(kOpenerPageScript)}, {}};
    plugin.commands.emplace("open_url", open_url);
    plugin.commands.emplace("reveal_item_in_dir", reveal_item_in_dir);
    return plugin;
}

}  // namespace solvane::plugins
