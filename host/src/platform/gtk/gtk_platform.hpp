// GTK 3 + WebKitGTK 4.1 backend. Private to platform/gtk: nothing outside includes it.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/platform.hpp"

namespace solvane::platform::gtk {

// Toolkit objects owned by the backend, kept out of every portable header.
struct Native {
    GtkWidget* window = nullptr;
    WebKitWebContext* context = nullptr;
    WebKitWebView* view = nullptr;
};

class GtkPlatform final : public Platform, public bridge::HostServices {
public:
    GtkPlatform() = default;
    ~GtkPlatform() override;

    const AssetServer& asset_server() const { return serve_; }
    WebKitWebView* view() const { return native_.view; }
    const MainWindowSpec& spec() const { return spec_; }
    // True when the view shows a page of the program's own origin.
    bool showing_own_page() const;

    bridge::HostServices& services() override { return *this; }

    // HostServices (gtk.services.cpp)
    [[nodiscard]] bridge::WindowState main_window_state() const override;
    Status open_external(const std::string& url) override;
    Status reveal_in_folder(const std::string& path) override;
    Status restart_process() override;
    void exit_process(int code) override;
    [[nodiscard]] std::optional<std::string> base_directory(const std::string& name) const override;
    void deliver_to_channel(std::uint32_t channel, const std::string& json_message, bool end) override;

protected:
    Status do_open_main_window(const MainWindowSpec& spec, AssetServer serve) override;
    Status do_run() override;

private:
    Native native_;
    MainWindowSpec spec_;
    AssetServer serve_;
};

// gtk.window.cpp
GtkWidget* create_window(const config::WindowConfig& window);
// webkit.webview.cpp
Result<WebKitWebView*> create_web_view(GtkPlatform& owner, WebKitWebContext** context_out);
// webkit.bridge.cpp: the page-to-host message channel with replies.
void attach_bridge(GtkPlatform& owner, WebKitUserContentManager* content);

}  // namespace solvane::platform::gtk
