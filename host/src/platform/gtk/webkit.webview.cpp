#include <libsoup/soup.h>

#include <string>

#include "platform/gtk/gtk_platform.hpp"

namespace solvane::platform::gtk {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, const std::string& message) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

void on_asset_request(WebKitURISchemeRequest* request, gpointer user_data) {
    const auto* owner = static_cast<const GtkPlatform*>(user_data);
    const gchar* path = webkit_uri_scheme_request_get_path(request);
    auto served = owner->asset_server()(path != nullptr ? path : "");
    if (!served) {
        finish_with_error(request, served.error());
        return;
    }
    auto& asset = served.value();
    // The stream owns a copy of the decoded bytes; the asset itself is freed on return.
    GBytes* bytes = g_bytes_new(asset.body.data(), asset.body.size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(asset.body.size()));
    const std::string type(asset.content_type);
    webkit_uri_scheme_response_set_status(response, 200, "OK");
    webkit_uri_scheme_response_set_content_type(response, type.c_str());
    // fetch() reads the header, not the response's content type: set both.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", type.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer user_data) {
    // The driver gets the one main view; the program has no other windows to offer.
    return static_cast<GtkPlatform*>(user_data)->view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer user_data) {
    const auto* owner = static_cast<GtkPlatform*>(user_data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, owner->spec().app_name.c_str());
    unsigned major = 0;
    unsigned minor = 0;
    unsigned micro = 0;
    std::sscanf(owner->spec().app_version.c_str(), "%u.%u.%u", &major, &minor, &micro);
    webkit_application_info_set_version(info, major, minor, micro);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), user_data);
}

WebKitWebContext* create_context(GtkPlatform& owner) {
    const MainWindowSpec& spec = owner.spec();
    // A persistent per-user profile keyed by the application identifier, so local storage survives runs.
    gchar* data_dir = g_build_filename(g_get_user_data_dir(), spec.app_identifier.c_str(), "webview", nullptr);
    gchar* cache_dir = g_build_filename(g_get_user_cache_dir(), spec.app_identifier.c_str(), "webview", nullptr);
    WebKitWebsiteDataManager* data_manager = webkit_website_data_manager_new(
        "base-data-directory", data_dir, "base-cache-directory", cache_dir, nullptr);
    g_free(data_dir);
    g_free(cache_dir);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data_manager);
    g_object_unref(data_manager);

    webkit_web_context_register_uri_scheme(context, spec.scheme.c_str(), on_asset_request, &owner, nullptr);
    if (spec.automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &owner);
    }
    return context;
}

WebKitSettings* create_settings(const config::WindowConfig& window) {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_javascript(settings, window.javascript ? TRUE : FALSE);
    webkit_settings_set_enable_developer_extras(settings, window.devtools ? TRUE : FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
    return settings;
}

}  // namespace

Result<WebKitWebView*> create_web_view(GtkPlatform& owner, WebKitWebContext** context_out) {
    const MainWindowSpec& spec = owner.spec();
    WebKitWebContext* context = create_context(owner);
    *context_out = context;

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    attach_bridge(owner, content);
    for (const auto& source : spec.page_scripts) {
        WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content, script);
        webkit_user_script_unref(script);
    }

    WebKitSettings* settings = create_settings(spec.window);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content, "settings", settings, "is-controlled-by-automation",
                                              spec.automation ? TRUE : FALSE, nullptr));
    g_object_unref(settings);
    g_object_unref(content);
    if (view == nullptr) return failure("the web view could not be created");

    if (spec.window.file_drop_to_host) {
        // Files dropped on the window stay with the host, which ignores them; the page never sees them.
        gtk_drag_dest_unset(GTK_WIDGET(view));
    }
    return view;
}

}  // namespace solvane::platform::gtk
