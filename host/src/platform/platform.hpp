// The one interface between the portable host and the windowing toolkit. Public methods
// validate their input once and delegate to the backend chosen at build time; no toolkit
// header is visible from here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_resolver.hpp"
#include "config/window_config.hpp"
#include "support/result.hpp"

namespace solvane::platform {

// Answers a request path of the asset scheme.
using AssetServer = std::function<Result<assets::ServedAsset>(std::string_view path)>;

struct MainWindowSpec {
    config::WindowConfig window;
    std::string app_name;
    std::string app_version;
    std::string app_identifier;      // keys the persistent per-user web-view profile
    std::string scheme;              // custom scheme answered by `serve`
    std::string start_url;           // first page, on that scheme
    std::vector<std::string> page_scripts;  // injected at document start in every page
    bool automation = false;         // let a WebDriver session drive the window (test builds only)
};

class Platform {
public:
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Creates the main window and its web view and starts loading the first page.
    Status open_main_window(const MainWindowSpec& spec, AssetServer serve);
    // Runs the event loop on the calling thread until the main window is closed.
    Status run();

protected:
    Platform() = default;
    virtual Status do_open_main_window(const MainWindowSpec& spec, AssetServer serve) = 0;
    virtual Status do_run() = 0;

private:
    bool window_open_ = false;
};

// Connects to the display with the backend this build was made for.
Result<std::unique_ptr<Platform>> create_platform();

}  // namespace solvane::platform
