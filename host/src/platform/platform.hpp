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
#include "bridge/host_services.hpp"
#include "config/window_config.hpp"
#include "support/result.hpp"

namespace solvane::platform {

// Answers a request path of the asset scheme.
using AssetServer = std::function<Result<assets::ServedAsset>(std::string_view path)>;

// Answers one bridge message; `own_page` tells whether the sending page is the program's
// own (its origin, in the main window's top frame). `respond` takes the reply envelope and
// must be called once, on the UI thread.
using BridgeResponder = std::function<void(std::string envelope)>;
using BridgeHandler = std::function<void(std::string message, bool own_page, BridgeResponder respond)>;

struct MainWindowSpec {
    config::WindowConfig window;
    std::string app_name;
    std::string app_version;
    std::string app_identifier;      // keys the persistent per-user web-view profile
    std::string scheme;              // custom scheme answered by `serve`
    std::string own_origin;          // e.g. "app://localhost": the only origin the bridge serves
    std::string bridge_name;         // name of the page's message handler
    BridgeHandler bridge;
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
    // What commands may ask of the platform; valid for the platform's lifetime.
    virtual bridge::HostServices& services() = 0;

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
