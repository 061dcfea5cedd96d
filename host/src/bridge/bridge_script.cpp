#include "bridge/bridge_script.hpp"

#include <sodium.h>

#include <array>
#include <nlohmann/json.hpp>

#include "bridge/call.hpp"
#include "bridge/errors.hpp"

namespace solvane::bridge {
namespace {

// The DOM events between the page's world and the bridge world. Their details are JSON text,
// never objects, so nothing of one world is handed to the other.
constexpr std::string_view kEvents = R"JS(
  const CALL = 'solvane:bridge-call';
  const REPLY = 'solvane:bridge-reply';
  const CHANNEL = 'solvane:bridge-channel';
)JS";

constexpr std::string_view kPageTemplate = R"JS((() => {
  if (window.top !== window || location.origin !== __ORIGIN__ || self.origin !== __ORIGIN__) return;__EVENTS__
  const pending = new Map();
  const channels = new Map();
  let lastId = 0;
  window.addEventListener(REPLY, (event) => {
    const detail = event.detail;
    if (typeof detail !== 'string') return;
    const cut = detail.indexOf('\n');
    const id = Number(detail.slice(0, cut));
    const call = cut > 0 ? pending.get(id) : undefined;
    if (!call) return;
    pending.delete(id);
    const answer = JSON.parse(detail.slice(cut + 1));
    if (answer.ok) call.resolve(answer.value);
    else call.reject(answer.error);
  });
  window.addEventListener(CHANNEL, (event) => {
    if (typeof event.detail !== 'string') return;
    const { id, message, end } = JSON.parse(event.detail);
    const channel = channels.get(id);
    if (!channel) return;
    if (end) {
      channels.delete(id);
      channel.onEnd();
    } else {
      channel.onMessage(JSON.parse(message));
    }
  });
  const bridge = {
    invoke(cmd, args) {
      lastId += 1;
      const id = lastId;
      let detail;
      try {
        // The id goes before a line break, which JSON text never holds, so the bridge world
        // can refuse an oversized call without parsing it.
        detail = id + '\n' + JSON.stringify({ cmd, args: args === undefined ? {} : args });
      } catch (error) {
        return Promise.reject(String(error));
      }
      return new Promise((resolve, reject) => {
        pending.set(id, { resolve, reject });
        window.dispatchEvent(new CustomEvent(CALL, { detail }));
      });
    },
    registerChannel(id, onMessage, onEnd) {
      channels.set(id, { onMessage, onEnd });
    },
    unregisterChannel(id) {
      channels.delete(id);
    },
  };
  Object.defineProperty(window, '__SOLVANE_BRIDGE__', { value: Object.freeze(bridge) });
})();)JS";

// Everything this script uses is captured from its own world, which page script cannot touch.
constexpr std::string_view kWorldTemplate = R"JS((() => {
  if (window.top !== window || location.origin !== __ORIGIN__ || self.origin !== __ORIGIN__) return;__EVENTS__
  const handlers = window.webkit && window.webkit.messageHandlers;
  const handler = handlers && handlers[__HANDLER__];
  if (!handler) return;
  const token = __TOKEN__;
  const limit = __LIMIT__;
  const tooLarge = __TOO_LARGE__;
  // The host's envelope goes on as it came, after the call's id and a line break, so the page
  // splits the two at the first line break and decodes the envelope once.
  const answer = (id, envelope) => {
    window.dispatchEvent(new CustomEvent(REPLY, { detail: id + '\n' + envelope }));
  };
  window.addEventListener(CALL, (event) => {
    const detail = event.detail;
    if (typeof detail !== 'string') return;
    const cut = detail.indexOf('\n');
    const id = Number(detail.slice(0, cut));
    if (cut < 1 || !Number.isSafeInteger(id)) return;
    if (detail.length - cut - 1 > limit) {
      answer(id, JSON.stringify({ ok: false, error: tooLarge }));
      return;
    }
    let call;
    try {
      call = JSON.parse(detail.slice(cut + 1));
    } catch {
      return;
    }
    if (call === null || typeof call !== 'object') return;
    handler.postMessage(JSON.stringify({ token, cmd: call.cmd, args: call.args })).then(
      (envelope) => answer(id, envelope),
      (error) => answer(id, JSON.stringify({ ok: false, error: String(error) })),
    );
  });
  globalThis.__solvaneDeliver = (id, message, end) => {
    window.dispatchEvent(new CustomEvent(CHANNEL, { detail: JSON.stringify({ id, message, end }) }));
  };
})();)JS";

void replace(std::string& text, std::string_view marker, std::string_view value) {
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

// Values enter the scripts as JSON literals, never as code.
std::string literal(std::string_view value) {
    return nlohmann::json(std::string(value)).dump();
}

}  // namespace

std::string bridge_page_script(std::string_view origin) {
    std::string script(kPageTemplate);
    replace(script, "__ORIGIN__", literal(origin));
    replace(script, "__EVENTS__", kEvents);
    return script;
}

std::string bridge_world_script(std::string_view origin, std::string_view token) {
    std::string script(kWorldTemplate);
    replace(script, "__ORIGIN__", literal(origin));
    replace(script, "__EVENTS__", kEvents);
    replace(script, "__HANDLER__", literal(kMessageHandlerName));
    replace(script, "__TOKEN__", literal(token));
    replace(script, "__LIMIT__", std::to_string(kMaxCallBytes));
    replace(script, "__TOO_LARGE__", literal(error_text(ErrorCode::kMessageTooLarge)));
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

}  // namespace solvane::bridge
