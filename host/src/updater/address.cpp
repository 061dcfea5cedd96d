#include "updater/address.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "updater/network_libraries.hpp"

namespace solvane::updater {
namespace {

struct CurlUrlDeleter {
    const CurlFunctions* curl;
    void operator()(CURLU* url) const { curl->url_cleanup(url); }
    void operator()(char* text) const { curl->free(text); }
};

// Addresses are parsed by the network library, as the request will read them. Without the
// library no address can be read, which every caller handles as an address it cannot read.
const CurlFunctions* url_library() {
    auto curl = curl_functions();
    return curl ? curl.value() : nullptr;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

using ParsedUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

std::optional<std::string> part(const ParsedUrl& url, CURLUPart which, unsigned int flags) {
    const CurlFunctions* curl = url.get_deleter().curl;
    char* raw = nullptr;
    if (curl->url_get(url.get(), which, &raw, flags) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, CurlUrlDeleter> text(raw, {curl});
    return std::string(text.get());
}

ParsedUrl parse(const std::string& url) {
    const CurlFunctions* curl = url_library();
    if (curl == nullptr) return ParsedUrl(nullptr, {nullptr});
    ParsedUrl parsed(curl->url(), {curl});
    if (!parsed || curl->url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return ParsedUrl(nullptr, {curl});
    }
    return parsed;
}

bool is_credential(const std::string& name) {
    const auto lowered = lower(name);
    return lowered == "authorization" || lowered == "cookie";
}

}  // namespace

std::optional<std::string> origin_of(const std::string& url) {
    const auto parsed = parse(url);
    if (!parsed) return std::nullopt;
    const auto scheme = part(parsed, CURLUPART_SCHEME, 0);
    const auto host = part(parsed, CURLUPART_HOST, 0);
    const auto port = part(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return std::nullopt;
    return lower(*scheme) + "://" + lower(*host) + ":" + *port;
}

std::optional<std::string> file_name_of(const std::string& url) {
    const auto parsed = parse(url);
    if (!parsed) return std::nullopt;
    const auto path = part(parsed, CURLUPART_PATH, 0);
    if (!path) return std::nullopt;
    // Split while still encoded, so an encoded "/" stays part of the name.
    const auto slash = path->rfind('/');
    const std::string encoded = slash == std::string::npos ? *path : path->substr(slash + 1);
    int length = 0;
    const CurlFunctions* curl = parsed.get_deleter().curl;
    char* raw = curl->easy_unescape(nullptr, encoded.c_str(), static_cast<int>(encoded.size()), &length);
    if (raw == nullptr) return std::nullopt;
    const std::unique_ptr<char, CurlUrlDeleter> decoded(raw, {curl});
    return std::string(decoded.get(), static_cast<std::size_t>(length));
}

Headers headers_for(const Headers& headers, const std::string& owner, const std::string& target) {
    const auto from = origin_of(owner);
    const auto to = origin_of(target);
    if (from && to && *from == *to) return headers;
    Headers kept;
    std::copy_if(headers.begin(), headers.end(), std::back_inserter(kept),
                 [](const auto& header) { return !is_credential(header.first); });
    return kept;
}

}  // namespace solvane::updater
