// The script injected at document start into the program's own pages: it defines the
// page's low-level bridge (`window.__SOLVANE_BRIDGE__`) over the web view's message channel.
#pragma once

#include <string>
#include <string_view>

#include "support/result.hpp"

namespace solvane::bridge {

inline constexpr std::string_view kMessageHandlerName = "solvane";

// The page script for pages of `origin`, carrying this run's `token`. Pages of any other
// origin, and frames, get no bridge from it.
std::string bridge_page_script(std::string_view origin, std::string_view token);

// A fresh random token for this run (hex), so that only the injected script can call.
Result<std::string> new_bridge_token();

// The JavaScript that hands one channel message (or the end marker) to the page.
std::string channel_delivery_script(std::uint32_t channel, std::string_view json_message, bool end);

}  // namespace solvane::bridge
