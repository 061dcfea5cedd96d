#include "bridge/permission_set.hpp"

#include <algorithm>

#include "support/glob.hpp"

namespace solvane::bridge {

bool PermissionSet::allows(const CallOrigin& origin, std::string_view command) const {
    if (local_only && !origin.local_page) return false;
    const bool window_granted = std::any_of(windows.begin(), windows.end(), [&](std::string_view pattern) {
        return glob_matches(pattern, origin.window_label);
    });
    return window_granted && std::binary_search(commands.begin(), commands.end(), command);
}

}  // namespace solvane::bridge
