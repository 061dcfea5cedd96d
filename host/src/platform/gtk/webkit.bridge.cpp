#include <memory>

#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform::gtk {
namespace {

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer user_data) {
    auto* owner = static_cast<GtkPlatform*>(user_data);
    std::string message;
    if (jsc_value_is_string(value)) {
        gchar* text = jsc_value_to_string(value);
        message = text != nullptr ? text : "";
        g_free(text);
    }
    // The reply object outlives this handler until the command settles.
    webkit_script_message_reply_ref(reply);
    auto held = std::shared_ptr<WebKitScriptMessageReply>(reply, webkit_script_message_reply_unref);
    auto context = std::shared_ptr<JSCContext>(JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))), g_object_unref);
    owner->spec().bridge(std::move(message), owner->showing_own_page(), [held, context](std::string envelope) {
        JSCValue* answer = jsc_value_new_string(context.get(), envelope.c_str());
        webkit_script_message_reply_return_value(held.get(), answer);
        g_object_unref(answer);
    });
    return TRUE;
}

}  // namespace

void attach_bridge(GtkPlatform& owner, WebKitUserContentManager* content) {
    const std::string& name = owner.spec().bridge_name;
    webkit_user_content_manager_register_script_message_handler_with_reply(content, name.c_str(), nullptr);
    const std::string signal = "script-message-with-reply-received::" + name;
    g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), &owner);
}

}  // namespace solvane::platform::gtk
