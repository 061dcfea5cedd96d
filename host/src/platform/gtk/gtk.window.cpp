#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform::gtk {

GtkWidget* create_window(const config::WindowConfig& window) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* gtk_window = GTK_WINDOW(widget);
    const std::string title(window.title);
    gtk_window_set_title(gtk_window, title.c_str());
    // No position is set: the window manager places the window.
    gtk_window_set_default_size(gtk_window, window.width, window.height);
    GdkGeometry geometry{};
    geometry.min_width = window.min_width;
    geometry.min_height = window.min_height;
    gtk_window_set_geometry_hints(gtk_window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(gtk_window, window.resizable ? TRUE : FALSE);
    gtk_window_set_decorated(gtk_window, TRUE);
    gtk_window_set_skip_taskbar_hint(gtk_window, FALSE);
    return widget;
}

}  // namespace solvane::platform::gtk
