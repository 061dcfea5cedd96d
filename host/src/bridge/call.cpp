#include "bridge/call.hpp"

namespace solvane::bridge {
namespace {

bool same_token(std::string_view given, std::string_view expected) {
    if (expected.empty() || given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return difference == 0;
}

}  // namespace

Result<BridgeCall> decode_call(std::string_view message, std::string_view expected_token) {
    auto parsed = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return failure("invalid bridge call: not a JSON object");
    const auto cmd = parsed.find("cmd");
    if (cmd == parsed.end() || !cmd->is_string()) return failure("invalid bridge call: missing command name");
    BridgeCall call;
    call.command = cmd->get<std::string>();
    const auto args = parsed.find("args");
    if (args == parsed.end() || args->is_null()) {
        call.args = nlohmann::json::object();
    } else if (args->is_object()) {
        call.args = std::move(*args);
    } else {
        return failure("invalid bridge call: arguments of " + call.command + " must be an object");
    }
    const auto token = parsed.find("token");
    call.token_valid = token != parsed.end() && token->is_string() &&
                       same_token(token->get_ref<const std::string&>(), expected_token);
    return call;
}

std::string encode_reply(const Result<nlohmann::json>& outcome) {
    nlohmann::json envelope;
    if (outcome.ok()) {
        envelope = {{"ok", true}, {"value", outcome.value()}};
    } else {
        envelope = {{"ok", false}, {"error", outcome.error()}};
    }
    // Invalid UTF-8 from a command must not break the reply: replace it.
    return envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace solvane::bridge
