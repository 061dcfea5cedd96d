#include "cors.hpp"

#include <array>
#include <regex>
#include <sstream>
#include <string_view>

namespace solvane::standin {
namespace {

constexpr std::string_view kAllowedMethods = "GET, POST, PATCH, OPTIONS";
constexpr std::string_view kMaxAgeSeconds = "600";
constexpr std::array<std::string_view, 9> kAllowedHeaders = {"accept",        "authorization",   "apikey",
                                                             "content-type",  "x-tenant-id",     "x-actor-id",
                                                             "x-client-info", "accept-language", "content-language"};

std::string trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool is_allowed_origin(const std::string& origin) {
    if (origin == "app://localhost") return true;
    static const std::regex loopback(R"(^https?://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?$)");
    return std::regex_match(origin, loopback);
}

bool is_allowed_request_header(const std::string& lower_name) {
    for (auto allowed : kAllowedHeaders) {
        if (lower_name == allowed) return true;
    }
    static const std::regex solvane_header(R"(^x-solvane-[a-z0-9-]+$)");
    return std::regex_match(lower_name, solvane_header);
}

void add_cors_headers(const Request& request, Reply& reply) {
    auto origin = request.header("origin");
    reply.set_header("Vary", "Origin");
    if (!origin || !is_allowed_origin(*origin)) return;
    reply.set_header("Access-Control-Allow-Origin", *origin);
}

Reply answer_preflight(const Request& request) {
    auto origin = request.header("origin");
    if (!origin || !is_allowed_origin(*origin)) {
        Reply refused = json_error(403, "cors_origin_not_allowed");
        refused.set_header("Vary", "Origin");
        return refused;
    }
    // Echo the asked-for headers only when every one of them is one the console may send.
    std::string asked = to_lower(request.header("access-control-request-headers").value_or(""));
    std::stringstream names(asked);
    std::string name;
    std::string allowed;
    while (std::getline(names, name, ',')) {
        name = trim(name);
        if (name.empty()) continue;
        if (!is_allowed_request_header(name)) {
            Reply refused = json_error(403, "cors_header_not_allowed:" + name);
            add_cors_headers(request, refused);
            return refused;
        }
        allowed += allowed.empty() ? name : ", " + name;
    }
    Reply reply;
    reply.status = 204;
    reply.content_type.clear();
    add_cors_headers(request, reply);
    reply.set_header("Access-Control-Allow-Methods", std::string(kAllowedMethods));
    if (!allowed.empty()) reply.set_header("Access-Control-Allow-Headers", allowed);
    reply.set_header("Access-Control-Max-Age", std::string(kMaxAgeSeconds));
    return reply;
}

}  // namespace solvane::standin
