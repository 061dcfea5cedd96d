#include <memory>

#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform::gtk {
namespace {

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer user_data) {
    auto* owner = static_cast<GtkPlatform*>(user_data);
    std::string message;
    if (jsc_value_is_string(value)) {
        const GCharPtr text(jsc_value_to_string(value));
        if (text) message = text.get();
    }
    // The reply and the script context stay alive until the command settles, possibly later.
    webkit_script_message_reply_ref(reply);
    auto held = std::make_shared<ScriptReplyPtr>(reply);
    auto context = std::make_shared<GObjectPtr<JSCContext>>(share(jsc_value_get_context(value)));
    owner->spec().bridge(std::move(message), owner->showing_own_page(), [held, context](const std::string& envelope) {
        const GObjectPtr<JSCValue> answer(jsc_value_new_string(context->get(), envelope.c_str()));
        webkit_script_message_reply_return_value(held->get(), answer.get());
    });
    return TRUE;
}

}  // namespace

Status attach_bridge(GtkPlatform& owner, WebKitUserContentManager* content) {
    const MainWindowSpec& spec = owner.spec();
    // Registered in the bridge's own world only: page script, and every frame, sees no handler.
    if (webkit_user_content_manager_register_script_message_handler_with_reply(content, spec.bridge_name.c_str(),
                                                                               spec.bridge_world.c_str()) == FALSE) {
        return failure("the bridge's message handler could not be registered");
    }
    const std::string signal = "script-message-with-reply-received::" + spec.bridge_name;
    g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), &owner);
    return success();
}

}  // namespace solvane::platform::gtk
