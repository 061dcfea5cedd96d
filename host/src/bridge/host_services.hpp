// What commands may ask of the platform: window facts, the system's handlers, the process.
// The GTK backend implements it today; a Windows backend implements the same.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/result.hpp"

namespace solvane::bridge {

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

class HostServices {
public:
    virtual ~HostServices() = default;

    [[nodiscard]] virtual WindowState main_window_state() const = 0;
    // Opens the address with the system's default handler (browser, mail program, ...).
    virtual Status open_external(const std::string& url) = 0;
    // Shows the item in the system's file manager.
    virtual Status reveal_in_folder(const std::string& path) = 0;
    // Replaces the running process with a fresh start of the program; returns only on failure.
    virtual Status restart_process() = 0;
    virtual void exit_process(int code) = 0;
    // A per-user base folder by name ("home", "appData", "appCache", "temp"), if known.
    [[nodiscard]] virtual std::optional<std::string> base_directory(const std::string& name) const = 0;
    // Delivers one message (or, with `end`, the end marker) to a page channel, in call order.
    virtual void deliver_to_channel(std::uint32_t channel, const std::string& json_message, bool end) = 0;
};

}  // namespace solvane::bridge
