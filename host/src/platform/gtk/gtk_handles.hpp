// Owning handles for GLib, GTK and WebKit objects: each frees its object with the one
// function that type needs, so no code path releases anything by hand.
#pragma once

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace solvane::platform::gtk {

template <auto Release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* object) const {
        if (object != nullptr) Release(object);
    }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;
using GCharPtr = std::unique_ptr<gchar, ReleaseWith<g_free>>;
using GErrorPtr = std::unique_ptr<GError, ReleaseWith<g_error_free>>;
using GBytesPtr = std::unique_ptr<GBytes, ReleaseWith<g_bytes_unref>>;
using SoupHeadersPtr = std::unique_ptr<SoupMessageHeaders, ReleaseWith<soup_message_headers_unref>>;
using UserScriptPtr = std::unique_ptr<WebKitUserScript, ReleaseWith<webkit_user_script_unref>>;
using ApplicationInfoPtr = std::unique_ptr<WebKitApplicationInfo, ReleaseWith<webkit_application_info_unref>>;
using ScriptReplyPtr = std::unique_ptr<WebKitScriptMessageReply, ReleaseWith<webkit_script_message_reply_unref>>;

// Takes an extra reference on a GObject the caller does not own.
template <typename T>
GObjectPtr<T> share(T* object) {
    return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

}  // namespace solvane::platform::gtk
