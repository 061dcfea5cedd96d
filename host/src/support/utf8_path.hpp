// Paths to and from the UTF-8 text that the page and the bridge speak. A path built from a
// plain std::string reads it in the system's narrow encoding, which on Windows is the ANSI
// code page rather than UTF-8 (and .string() may throw where a name has no ANSI form);
// going through char8_t keeps names intact on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace solvane {

inline std::filesystem::path path_from_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace solvane
