// Saves the whole X display as a PNG: used by the run command on a machine without a
// screen, where the console opens on a virtual display that nobody can see.
//
// usage: screen_capture <output.png>   (the display comes from DISPLAY)

#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_capture <output.png>\n");
        return 2;
    }
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        std::fprintf(stderr, "screen_capture: no display could be opened\n");
        return 1;
    }
    GdkWindow* root = gdk_get_default_root_window();
    const int width = gdk_window_get_width(root);
    const int height = gdk_window_get_height(root);
    GdkPixbuf* image = gdk_pixbuf_get_from_window(root, 0, 0, width, height);
    if (image == nullptr) {
        std::fprintf(stderr, "screen_capture: the display could not be read\n");
        return 1;
    }
    GError* error = nullptr;
    const gboolean saved = gdk_pixbuf_save(image, argv[1], "png", &error, nullptr);
    g_object_unref(image);
    if (saved == FALSE) {
        std::fprintf(stderr, "screen_capture: %s\n", error != nullptr ? error->message : "save failed");
        if (error != nullptr) g_error_free(error);
        return 1;
    }
    return 0;
}
