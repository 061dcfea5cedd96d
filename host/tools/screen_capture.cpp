// Saves one window of the X display as a PNG: used by the run command on a machine without
// a screen, where the console opens on a virtual display that nobody can see.
//
// usage: screen_capture <output.png> <window title>   (the display comes from DISPLAY)

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>

namespace {

// The first viewable top-level window with the given title, searched below `parent`
// (the window manager, if any, puts its frame between the root and the window).
Window find_window(Display* display, Window parent, const char* title) {
    Window root_return = 0;
    Window parent_return = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root_return, &parent_return, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned i = count; i > 0 && found == 0; --i) {  // topmost first
        const Window child = children[i - 1];
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, child, &attributes) == 0 || attributes.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(display, child, &name) != 0 && name != nullptr) {
            if (std::strcmp(name, title) == 0) found = child;
            XFree(name);
        }
        if (found == 0) found = find_window(display, child, title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_capture <output.png> <window title>\n");
        return 2;
    }
    gdk_set_allowed_backends("x11");
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        std::fprintf(stderr, "screen_capture: no display could be opened\n");
        return 1;
    }
    GdkDisplay* display = gdk_display_get_default();
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    const Window xid = find_window(xdisplay, DefaultRootWindow(xdisplay), argv[2]);
    if (xid == 0) {
        std::fprintf(stderr, "screen_capture: no window titled \"%s\"\n", argv[2]);
        return 1;
    }
    // The window's rectangle is read from the root window: that is what is on the screen,
    // including what the web view draws in its own surfaces.
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    XGetWindowAttributes(xdisplay, xid, &attributes);
    XTranslateCoordinates(xdisplay, xid, DefaultRootWindow(xdisplay), 0, 0, &x, &y, &child);
    GdkPixbuf* image =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, attributes.width, attributes.height);
    if (image == nullptr) {
        std::fprintf(stderr, "screen_capture: the window could not be read\n");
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
