#include "bridge/bridge_script.hpp"

#include <sodium.h>

#include <array>
#include <nlohmann/json.hpp>

namespace solvane::bridge {
namespace {

constexpr std::string_view kTemplate = R"JS((() => {
  if (window.top !== window || location.origin !== __ORIGIN__) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const handler = handlers && handlers[__HANDLER__];
  if (!handler) return;
  const token = __TOKEN__;
  const channels = new Map();
  const bridge = {
    invoke(cmd, args) {
      let message;
      try {
        message = JSON.stringify({ token, cmd, args: args === undefined ? {} : args });
      } catch (error) {
        return Promise.reject(String(error));
      }
      return handler.postMessage(message).then((reply) => {
        const envelope = JSON.parse(reply);
        if (envelope.ok) return envelope.value;
        throw envelope.error;
      });
    },
    registerChannel(id, onMessage, onEnd) {
      channels.set(id, { onMessage, onEnd });
    },
    unregisterChannel(id) {
      channels.delete(id);
    },
  };
  const deliver = (id, message, end) => {
    const channel = channels.get(id);
    if (!channel) return;
    if (end) {
      channels.delete(id);
      channel.onEnd();
    } else {
      channel.onMessage(message);
    }
  };
  Object.defineProperty(window, '__SOLVANE_BRIDGE__', { value: Object.freeze(bridge) });
  Object.defineProperty(window, '__SOLVANE_CHANNEL_DELIVER__', { value: deliver });
})();)JS";

void replace(std::string& text, std::string_view marker, const std::string& value) {
    const auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

std::string bridge_page_script(std::string_view origin, std::string_view token) {
    std::string script(kTemplate);
    // Values enter the script as JSON string literals, never as code.
    replace(script, "__ORIGIN__", nlohmann::json(std::string(origin)).dump());
    replace(script, "__HANDLER__", nlohmann::json(std::string(kMessageHandlerName)).dump());
    replace(script, "__TOKEN__", nlohmann::json(std::string(token)).dump());
    return script;
}

Result<std::string> new_bridge_token() {
    if (sodium_init() < 0) return failure("the random number source could not be initialised");
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, bytes.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    sodium_memzero(bytes.data(), bytes.size());
    return std::string(hex.data());
}

std::string channel_delivery_script(std::uint32_t channel, std::string_view json_message, bool end) {
    // json_message is produced by the JSON serializer, so it is a valid expression.
    return "window.__SOLVANE_CHANNEL_DELIVER__ && window.__SOLVANE_CHANNEL_DELIVER__(" + std::to_string(channel) +
           ", " + std::string(json_message) + ", " + (end ? "true" : "false") + ");";
}

}  // namespace solvane::bridge
