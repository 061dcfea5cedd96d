#pragma once

#include <cstdint>

namespace solvane::platform {

inline constexpr int kWindowIconSize = 32;

// The window and taskbar icon: 32 x 32 RGBA, generated at build time from the logo.
extern const std::uint8_t kWindowIconRgba[32 * 32 * 4];

}  // namespace solvane::platform
