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

class GtkPlatform final : public Platform {
public:
    GtkPlatform() = default;
    ~GtkPlatform() override;

    // The asset server, reachable from the scheme callback.
    const AssetServer& asset_server() const { return serve_; }
    WebKitWebView* view() const { return native_.view; }
    const MainWindowSpec& spec() const { return spec_; }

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

}  // namespace solvane::platform::gtk
