#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform {

Result<std::unique_ptr<Platform>> create_platform() {
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        return failure("failed to initialize GTK: no display could be opened");
    }
    return std::unique_ptr<Platform>(std::make_unique<gtk::GtkPlatform>());
}

namespace gtk {

GtkPlatform::~GtkPlatform() {
    if (native_.window != nullptr) gtk_widget_destroy(native_.window);
    if (native_.context != nullptr) g_object_unref(native_.context);
}

Status GtkPlatform::do_open_main_window(const MainWindowSpec& spec, AssetServer serve) {
    spec_ = spec;
    serve_ = std::move(serve);
    auto view = create_web_view(*this, &native_.context);
    if (!view) return failure(view.error());
    native_.view = view.value();
    native_.window = create_window(spec_.window);
    gtk_container_add(GTK_CONTAINER(native_.window), GTK_WIDGET(native_.view));
    // Closing the window ends the event loop and with it the process.
    g_signal_connect(native_.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                         auto* platform = static_cast<GtkPlatform*>(self);
                         platform->native_.window = nullptr;
                         platform->native_.view = nullptr;
                         gtk_main_quit();
                     }),
                     this);
    webkit_web_view_load_uri(native_.view, spec_.start_url.c_str());
    gtk_widget_show_all(native_.window);
    gtk_widget_grab_focus(GTK_WIDGET(native_.view));
    return success();
}

Status GtkPlatform::do_run() {
    gtk_main();
    return success();
}

}  // namespace gtk
}  // namespace solvane::platform
