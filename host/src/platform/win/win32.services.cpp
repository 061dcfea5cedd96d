// win_platform.hpp brings windows.h, which the shell headers build on.
#include "platform/win/win_platform.hpp"

#include <shellapi.h>
#include <shlobj.h>

#include <cstdlib>

#include "bridge/bridge_script.hpp"
#include "platform/win/user_folders.hpp"
#include "platform/win/wide_text.hpp"

namespace solvane::platform::win {

bridge::WindowState WinPlatform::main_window_state() const {
    bridge::WindowState state;
    HWND window = native_.window;
    if (window == nullptr) return state;
    const UINT dpi = GetDpiForWindow(window);
    state.scale_factor = static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI;
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, title.data(), length + 1);
    title.resize(static_cast<std::size_t>(length));
    if (auto text = narrow(title)) state.title = text.value();
    RECT client{};
    GetClientRect(window, &client);
    state.inner_size = {client.right - client.left, client.bottom - client.top};
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    state.inner_position = {origin.x, origin.y};
    RECT outer{};
    GetWindowRect(window, &outer);
    state.outer_size = {outer.right - outer.left, outer.bottom - outer.top};
    state.outer_position = {outer.left, outer.top};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    state.maximized = IsZoomed(window) != FALSE;
    state.minimized = IsIconic(window) != FALSE;
    state.fullscreen = false;
    state.focused = GetForegroundWindow() == window;
    state.visible = IsWindowVisible(window) != FALSE;
    state.resizable = (style & WS_THICKFRAME) != 0;
    state.decorated = (style & WS_CAPTION) != 0;
    state.always_on_top = (extended & WS_EX_TOPMOST) != 0;
    return state;
}

Status WinPlatform::open_external(const std::string& url) {
    auto wide = widen(url);
    if (!wide) return Error{wide.error()};
    // ShellExecute reports success as a value above 32.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(native_.window, L"open", wide.value().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) return failure("no handler for the address");
    return success();
}

Status WinPlatform::reveal_in_folder(const std::string& path) {
    auto wide = widen(path);
    if (!wide) return Error{wide.error()};
    PIDLIST_ABSOLUTE item = ILCreateFromPathW(wide.value().c_str());
    if (item == nullptr) return failure("the item does not exist");
    const HRESULT hr = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
    ILFree(item);
    if (FAILED(hr)) return failure("the folder could not be shown");
    return success();
}

Status WinPlatform::restart_process() {
    // A fresh start of the same executable, then the end of this one.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return failure("the program could not be restarted");
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    std::wstring command_line = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process) == FALSE) {
        return failure("the program could not be restarted: " + system_error_text(GetLastError()));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::exit(0);
}

void WinPlatform::exit_process(int code) {
    std::exit(code);
}

std::optional<std::string> WinPlatform::base_directory(const std::string& name) const {
    return named_base_folder(name, spec_.app_identifier);
}

void WinPlatform::deliver_to_channel(std::uint32_t channel, const std::string& json_message, bool end) {
    if (native_.view == nullptr) return;
    evaluate_script(*this, bridge::channel_delivery_script(channel, json_message, end));
}

}  // namespace solvane::platform::win
