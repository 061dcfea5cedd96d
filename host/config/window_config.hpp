// The one window the host declares, with every setting the backend reads. Zoom hotkeys and
// autofill have no switch here: this web view binds no zoom keys and fills no forms itself.
#pragma once

#include <string_view>

namespace solvane::config {

struct WindowConfig {
    std::string_view label;
    std::string_view title;
    std::string_view entry_path;  // page loaded at start, served from the embedded table
    int width;                    // inner size, logical pixels
    int height;
    int min_width;
    int min_height;
    bool resizable;
    bool devtools;
    bool file_drop_to_host;  // dropped files go to the host (which ignores them), never to the page
    bool javascript;
    bool persistent_profile;  // keep local storage across runs in the per-user profile
    // Composite page layers on the GPU. Off: the console is a document of panels and lists with
    // one small animation, which the engine paints as well without layers, and each composited
    // scrolling panel costs tens of megabytes of tile memory (about 150 MB in all at idle).
    bool gpu_compositing;
};

inline constexpr WindowConfig kMainWindow{
    .label = "main",
    .title = "Solvane",
    .entry_path = "/index.html",
    .width = 1440,
    .height = 940,
    .min_width = 1180,
    .min_height = 780,
    .resizable = true,
    .devtools = false,
    .file_drop_to_host = true,
    .javascript = true,
    .persistent_profile = true,
    .gpu_compositing = false,
};

// The page's origin: a custom scheme answered from the embedded table, never the network.
inline constexpr std::string_view kAssetScheme = "app";
inline constexpr std::string_view kAssetHost = "localhost";

}  // namespace solvane::config
