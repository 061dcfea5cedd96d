// What commands may ask of the platform: window facts, the system's handlers, the process,
// and the hand-off of work to the UI thread. The GTK backend implements it today; a Windows
// backend implements the same. No toolkit header is visible from here.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "support/result.hpp"

namespace solvane::platform {

struct Size {
    int width = 0;
    int height = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

struct WindowState {
    std::string title;
    Size inner_size;  // physical pixels
    Size outer_size;
    Position inner_position;
    Position outer_position;
    double scale_factor = 1.0;
    bool maximized = false;
    bool minimized = false;
    bool fullscreen = false;
    bool focused = false;
    bool visible = false;
    bool resizable = true;
    bool decorated = true;
    bool always_on_top = false;
};

using UiTask = std::function<void()>;
// What the program does once its run is over and everything of it is released, in place of
// ending at once (see `close_then`).
using LastStep = std::function<Status()>;

// Every method except `dispatch` and `on_ui_thread` belongs to the UI thread: the thread that
// created the services and runs the event loop.
class HostServices {
public:
    HostServices() = default;
    virtual ~HostServices() = default;
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // Queues `task` to run on the UI thread after the current event; callable from any thread,
    // and never runs the task inline. Refused (the task is dropped) without a task or once the
    // event loop has ended.
    Status dispatch(UiTask task);
    [[nodiscard]] bool on_ui_thread() const { return std::this_thread::get_id() == ui_thread_; }

    [[nodiscard]] virtual WindowState main_window_state() const = 0;
    // Opens the address with the system's default handler (browser, mail program, ...).
    virtual Status open_external(const std::string& url) = 0;
    // Shows the item in the system's file manager.
    virtual Status reveal_in_folder(const std::string& path) = 0;
    // Closes the window, lets the web view write its storage, then starts the program afresh in
    // place of this process. Returns at once; the page is gone soon after.
    virtual Status restart_process() = 0;
    // Closes the window as a restart does, so the page unloads and the web view writes its
    // storage; once the event loop has ended and everything of this run is released,
    // `last_step` runs on the main thread and the program ends: status 0 when it succeeds.
    // Returns at once. Refused while the window is already closing for another reason.
    virtual Status close_then(LastStep last_step) = 0;
    virtual void exit_process(int code) = 0;
    // A per-user base folder by name ("home", "appData", "appCache", "appConfig", "temp"), if known.
    [[nodiscard]] virtual std::optional<std::string> base_directory(const std::string& name) const = 0;
    // Delivers one message (or, with `end`, the end marker) to a channel of the program's own
    // page, in call order; nothing reaches a page of any other origin.
    virtual void deliver_to_channel(std::uint32_t channel, const std::string& json_message, bool end) = 0;

protected:
    // The backend's queue to the UI thread; thread-safe.
    virtual void dispatch_impl(UiTask task) = 0;
    // Called by the backend once its event loop has ended: later tasks could never run.
    void stop_dispatching() { stopped_.store(true); }

private:
    std::thread::id ui_thread_ = std::this_thread::get_id();
    std::atomic<bool> stopped_{false};
};

}  // namespace solvane::platform
