#include "platform/platform.hpp"

namespace solvane::platform {

Status Platform::open_main_window(const MainWindowSpec& spec, AssetServer serve) {
    if (window_open_) return failure("the main window is already open");
    if (!serve) return failure("no asset server for the main window");
    if (spec.scheme.empty() || spec.own_origin.empty() || !spec.start_url.starts_with(spec.own_origin + "/")) {
        return failure("the start page must be a page of the program's own origin");
    }
    if (spec.window.width < spec.window.min_width || spec.window.height < spec.window.min_height) {
        return failure("the window's initial size is below its minimum size");
    }
    if (spec.app_identifier.empty()) return failure("no application identifier for the web-view profile");
    if (!spec.bridge || spec.bridge_name.empty()) return failure("the main window needs a bridge handler");
    auto opened = do_open_main_window(spec, std::move(serve));
    if (opened) window_open_ = true;
    return opened;
}

Status Platform::run() {
    if (!window_open_) return failure("no window to run");
    return do_run();
}

}  // namespace solvane::platform
