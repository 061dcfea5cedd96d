#include "lib/session_secret_commands.hpp"

#include <algorithm>
#include <string>

namespace solvane {
namespace {

Error answer_for(const std::string& key) {
    return failure(std::string(is_session_secret_key(key) ? kSecureStoreUnsupported : kKeyNotAllowed));
}

}  // namespace

bool is_session_secret_key(std::string_view key) {
    return std::find(kSessionSecretKeys.begin(), kSessionSecretKeys.end(), key) != kSessionSecretKeys.end();
}

bridge::CommandTable session_secret_commands() {
    bridge::CommandTable table;
    table.emplace("solvane_get_session_secret", [](const bridge::Arguments& args, bridge::CommandContext&, bridge::Reply reply) {
        auto key = args.required_string("key");
        if (!key) return reply(Error{key.error()});
        reply(answer_for(key.value()));
    });
    table.emplace("solvane_set_session_secret", [](const bridge::Arguments& args, bridge::CommandContext&, bridge::Reply reply) {
        // Both arguments are read before the key is judged: a missing value is reported first.
        auto key = args.required_string("key");
        if (!key) return reply(Error{key.error()});
        auto value = args.required_string("value");
        if (!value) return reply(Error{value.error()});
        reply(answer_for(key.value()));
    });
    table.emplace("solvane_delete_session_secret", [](const bridge::Arguments& args, bridge::CommandContext&, bridge::Reply reply) {
        auto key = args.required_string("key");
        if (!key) return reply(Error{key.error()});
        reply(answer_for(key.value()));
    });
    return table;
}

}  // namespace solvane
