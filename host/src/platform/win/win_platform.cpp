#include "platform/win/win_platform.hpp"

#include <objbase.h>

namespace solvane::platform {

Result<std::unique_ptr<Platform>> create_platform() {
    // WebView2 requires a single-threaded apartment on the UI thread.
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) return failure("failed to initialize COM for the web view");
    return std::unique_ptr<Platform>(std::make_unique<win::WinPlatform>());
}

namespace win {

WinPlatform::~WinPlatform() {
    release_web_view(*this);
    if (native_.window != nullptr) DestroyWindow(native_.window);
}

Status WinPlatform::do_open_main_window(const MainWindowSpec& spec, AssetServer serve) {
    spec_ = spec;
    serve_ = std::move(serve);
    auto window = create_window(*this);
    if (!window) return Error{window.error()};
    native_.window = window.value();
    // Creation of the web view completes asynchronously, inside the event loop.
    return create_web_view(*this);
}

Status WinPlatform::do_run() {
    MSG message{};
    BOOL got = FALSE;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) return failure("the event loop failed");
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return success();
}

}  // namespace win
}  // namespace solvane::platform
