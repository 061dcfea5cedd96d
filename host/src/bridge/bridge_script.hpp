// The scripts that give the program's own page its bridge to the host.
//
// The web view's message handler, and the run's token, exist only in an isolated script world
// (`kBridgeWorld`), injected into the top frame of the program's own origin. Page script
// cannot reach that world's objects or the functions it captured; it talks to it through DOM
// events that carry JSON text. So wrapping `JSON.stringify` or any other function in the page
// never sees the token, and frames (of any origin) have no handler at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace solvane::bridge {

inline constexpr std::string_view kMessageHandlerName = "solvane";
inline constexpr std::string_view kBridgeWorld = "solvane-bridge";

// Runs in the page's own world: defines `window.__SOLVANE_BRIDGE__` (invoke, channels) over
// the DOM events the bridge world answers. Holds no secret.
std::string bridge_page_script(std::string_view origin);

// Runs in `kBridgeWorld`: the only script that can post to the host, adding `token`.
std::string bridge_world_script(std::string_view origin, std::string_view token);

// Body of the function the host calls in `kBridgeWorld` to hand one channel message (or the
// end marker) to the page; its arguments are `id`, `message` (JSON text) and `end` (1 for the
// end marker, else 0).
inline constexpr std::string_view kChannelDeliveryBody =
    "if (typeof globalThis.__solvaneDeliver === 'function') globalThis.__solvaneDeliver(id, message, end === 1);";

// A fresh random token for this run (hex).
Result<std::string> new_bridge_token();

}  // namespace solvane::bridge
