#include "updater/http_client.hpp"

#include <algorithm>
#include <memory>
#include <mutex>

#include "updater/network_libraries.hpp"

namespace solvane::updater {
namespace {

struct CurlDeleter {
    const CurlFunctions* curl;
    void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
    void operator()(CURLU* url) const { curl->url_cleanup(url); }
    void operator()(curl_slist* list) const { curl->slist_free_all(list); }
    void operator()(char* text) const { curl->free(text); }
};
template <typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// The library, loaded and started once for the process.
Result<const CurlFunctions*> started_curl() {
    auto curl = curl_functions();
    if (!curl) return curl.failure();
    static std::once_flag once;
    static CURLcode code = CURLE_OK;
    std::call_once(once, [&] { code = curl.value()->global_init(CURL_GLOBAL_DEFAULT); });
    if (code != CURLE_OK) return failure("the network library could not start");
    return curl;
}

bool lower_equals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

struct Transfer {
    const CurlFunctions* curl = nullptr;
    CURL* handle = nullptr;
    const HttpRequest* request = nullptr;
    const DownloadProgress* progress = nullptr;
    std::vector<std::uint8_t> body;
    bool started = false;
    bool too_large = false;

    [[nodiscard]] bool success_status() const {
        long status = 0;
        curl->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }

    void start() {
        if (started || progress == nullptr || !success_status()) return;
        started = true;
        curl_off_t length = -1;
        curl->easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (progress->started) {
            progress->started(length >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(length))
                                          : std::nullopt);
        }
    }
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.request->max_body_bytes != 0 && transfer.body.size() + length > transfer.request->max_body_bytes) {
        transfer.too_large = true;
        return 0;  // stops the transfer
    }
    transfer.start();
    transfer.body.insert(transfer.body.end(), data, data + length);
    if (transfer.started && transfer.progress->chunk) transfer.progress->chunk(length);
    return length;
}

}  // namespace

Status require_https(const std::string& url) {
    auto loaded = curl_functions();
    if (!loaded) return loaded.failure();
    const CurlFunctions* curl = loaded.value();
    CurlPtr<CURLU> parsed(curl->url(), {curl});
    if (!parsed || curl->url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return failure("invalid update address `" + url + "`");
    }
    char* raw_scheme = nullptr;
    if (curl->url_get(parsed.get(), CURLUPART_SCHEME, &raw_scheme, 0) != CURLUE_OK) {
        return failure("invalid update address `" + url + "`");
    }
    CurlPtr<char> scheme(raw_scheme, {curl});
    if (std::string_view(scheme.get()) != "https") {
        return failure("refusing the update address `" + url + "`: only https is allowed");
    }
    return success();
}

Status check_header(const std::string& name, const std::string& value) {
    const bool name_ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
    if (!name_ok) return failure("invalid header name `" + name + "`");
    // The value is never echoed: it may be a credential.
    const bool value_ok = std::none_of(value.begin(), value.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
    });
    if (!value_ok) return failure("invalid value for header `" + name + "`");
    return success();
}

Result<HttpResponse> https_get(const HttpRequest& request, const TransportSettings& settings,
                               const DownloadProgress* progress) {
    if (auto https = require_https(request.url); !https) return https.failure();
    auto started = started_curl();
    if (!started) return started.failure();
    const CurlFunctions* curl = started.value();

    curl_slist* raw_headers = nullptr;
    bool has_accept = false;
    for (const auto& [name, value] : request.headers) {
        if (auto valid = check_header(name, value); !valid) {
            curl->slist_free_all(raw_headers);
            return valid.failure();
        }
        has_accept = has_accept || lower_equals(name, "accept");
        // "name;" is curl's way of sending a header with an empty value.
        std::string line = name;
        if (value.empty()) {
            line += ';';
        } else {
            line += ": ";
            line += value;
        }
        raw_headers = curl->slist_append(raw_headers, line.c_str());
    }
    if (!has_accept && !request.default_accept.empty()) {
        raw_headers = curl->slist_append(raw_headers, ("Accept: " + request.default_accept).c_str());
    }
    CurlPtr<curl_slist> headers(raw_headers, {curl});

    CurlPtr<CURL> handle(curl->easy_init(), {curl});
    if (!handle) return failure("the network library could not start");
    CURL* h = handle.get();
    Transfer transfer;
    transfer.curl = curl;
    transfer.handle = h;
    transfer.request = &request;
    transfer.progress = progress;
    char error_text[CURL_ERROR_SIZE] = {};

    curl->easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl->easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.extra_ca_file.empty()) {
        // The system's certificate folder stays trusted; this file adds to it.
        curl->easy_setopt(h, CURLOPT_CAINFO, settings.extra_ca_file.c_str());
    }
    curl->easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl->easy_setopt(h, CURLOPT_USERAGENT, settings.user_agent.c_str());
    // No Accept-Encoding is sent: an uncompressed body lets progress count the announced length.
    curl->easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    // Credentials the caller set go only to the address's own host, never to one a redirect names.
    curl->easy_setopt(h, CURLOPT_UNRESTRICTED_AUTH, 0L);
    if (request.timeout) curl->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
    if (request.connect_timeout) {
        curl->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout->count()));
    }
    if (request.low_speed) {
        curl->easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.low_speed->bytes_per_second));
        curl->easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.low_speed->period.count()));
    }
    curl->easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl->easy_setopt(h, CURLOPT_WRITEDATA, &transfer);

    const CURLcode code = curl->easy_perform(h);
    if (transfer.too_large) return failure("the answer from `" + request.url + "` is larger than allowed");
    if (code != CURLE_OK) {
        const std::string why = error_text[0] != '\0' ? error_text : curl->easy_strerror(code);
        return failure("request to `" + request.url + "` failed: " + why);
    }
    HttpResponse response;
    curl->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    transfer.start();  // an empty successful body still starts
    if (transfer.started && progress->finished) progress->finished();
    response.body = std::move(transfer.body);
    return response;
}

Fetch https_fetch(TransportSettings settings) {
    return [settings = std::move(settings)](const HttpRequest& request, const DownloadProgress* progress) {
        return https_get(request, settings, progress);
    };
}

}  // namespace solvane::updater
