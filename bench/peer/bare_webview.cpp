// The peer of the start-up and memory figures: the same toolkit and web view as the console,
// with nothing of ours: a 1440x940 window showing about:blank in a default web view. It prints
// the same stamps as the bench build of the host ("bench-stamp <name> <epoch milliseconds>")
// and stays open until it is told to end.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

void stamp(const char* name) {
    std::printf("bench-stamp %s %.3f\n", name, static_cast<double>(g_get_real_time()) / 1000.0);
    std::fflush(stdout);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    stamp("load_finished");
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(&on_load_changed), nullptr);
}

gboolean on_mapped(GtkWidget* window, GdkEvent*, gpointer) {
    stamp("window_shown");
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(&on_mapped), nullptr);
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    stamp("main_entered");
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1440, 940);
    GtkWidget* view = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(on_mapped), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "about:blank");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
