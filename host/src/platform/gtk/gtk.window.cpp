#include "platform/gtk/gtk_platform.hpp"
#include "platform/window_icon.hpp"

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
    // The pixel data is static, so the image borrows it without a copy.
    const GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_data(kWindowIconRgba, GDK_COLORSPACE_RGB, TRUE, 8,
                                                              kWindowIconSize, kWindowIconSize, kWindowIconSize * 4,
                                                              nullptr, nullptr));
    gtk_window_set_icon(gtk_window, icon.get());
    return widget;
}

}  // namespace solvane::platform::gtk
