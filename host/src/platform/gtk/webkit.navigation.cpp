#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform::gtk {
namespace {

gboolean on_navigation(GtkPlatform& owner, WebKitNavigationPolicyDecision* decision, bool new_window) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string address = uri != nullptr ? uri : "";
    const bool gesture = webkit_navigation_action_is_user_gesture(action) == TRUE;
    switch (owner.spec().navigation(address, gesture, new_window)) {
        case NavigationVerdict::kAllow:
            webkit_policy_decision_use(WEBKIT_POLICY_DECISION(decision));
            break;
        case NavigationVerdict::kOpenExternally:
            webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
            (void)owner.open_external(address);
            break;
        case NavigationVerdict::kRefuse:
            webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
            break;
    }
    return TRUE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer user_data) {
    auto& owner = *static_cast<GtkPlatform*>(user_data);
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
            return on_navigation(owner, WEBKIT_NAVIGATION_POLICY_DECISION(decision), false);
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            return on_navigation(owner, WEBKIT_NAVIGATION_POLICY_DECISION(decision), true);
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
            // A second look at what the main frame is about to show, after any redirect.
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            if (webkit_response_policy_decision_is_main_frame_main_resource(response) == FALSE) return FALSE;
            const gchar* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
            if (uri != nullptr && is_page_of(uri, owner.spec().own_origin)) return FALSE;
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

void attach_navigation_policy(GtkPlatform& owner, WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), &owner);
}

}  // namespace solvane::platform::gtk
