// The program's identity, fixed at build time.
#pragma once

#include <string_view>

namespace solvane::config {

struct AppIdentity {
    std::string_view product_name;
    std::string_view version;
    // Reverse-domain identifier; the web-view profile and per-user data are keyed by it.
    std::string_view identifier;
};

inline constexpr AppIdentity kIdentity{
    .product_name = "Solvane Desktop Shell P0",
    .version = "0.1.3",
    .identifier = "com.solvane.desktop-shell-p0",
};

}  // namespace solvane::config
