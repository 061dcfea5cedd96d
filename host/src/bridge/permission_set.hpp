// The permission manifest, resolved at build time into the exact plugin commands a page
// of a matching window may call.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace solvane::bridge {

struct CallOrigin {
    std::string_view window_label;
    // The main view shows a page of the program's own origin. Frames never reach the bridge:
    // only the top frame's isolated bridge world can post to the host.
    bool local_page = false;
};

struct PermissionSet {
    std::span<const std::string_view> windows;   // window-label patterns; '*' matches any run of characters
    bool local_only = true;                      // grants apply only to the program's own pages
    std::span<const std::string_view> commands;  // full names, sorted

    [[nodiscard]] bool allows(const CallOrigin& origin, std::string_view command) const;
    [[nodiscard]] std::size_t size() const { return commands.size(); }
};

// Generated from host/config/permissions.
const PermissionSet& compiled_permissions();

}  // namespace solvane::bridge
