// The permission manifest, resolved at build time into the exact plugin commands a page
// of a matching window may call.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace solvane::bridge {

struct CallOrigin {
    std::string_view window_label;
    bool local_page = false;  // the program's own page (its scheme and origin), in its top frame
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
