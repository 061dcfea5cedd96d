#include "exchange.hpp"

#include <algorithm>
#include <cctype>

namespace solvane::standin {

std::string to_lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> Request::header(const std::string& lower_name) const {
    auto found = headers.find(lower_name);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

void Reply::set_header(const std::string& name, const std::string& value) {
    for (auto& [key, existing] : headers) {
        if (to_lower(key) == to_lower(name)) {
            existing = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

std::optional<std::string> Reply::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (to_lower(key) == to_lower(name)) return value;
    }
    return std::nullopt;
}

Reply json_reply(int status, const nlohmann::json& body) {
    Reply reply;
    reply.status = status;
    reply.body = body.dump();
    return reply;
}

Reply text_reply(int status, std::string content_type, std::string body) {
    Reply reply;
    reply.status = status;
    reply.content_type = std::move(content_type);
    reply.body = std::move(body);
    return reply;
}

Reply json_error(int status, const std::string& code) {
    return json_reply(status, {{"error", code}});
}

std::optional<nlohmann::json> parse_json(const std::string& text) {
    // The non-throwing parser: malformed input yields a discarded value, never an exception.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<std::string> bearer_token(const Request& request) {
    auto value = request.header("authorization");
    if (!value) return std::nullopt;
    constexpr std::string_view scheme = "bearer ";
    if (value->size() <= scheme.size() || to_lower(value->substr(0, scheme.size())) != scheme) return std::nullopt;
    std::string token = value->substr(scheme.size());
    auto first = token.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    token = token.substr(first);
    while (!token.empty() && token.back() == ' ') token.pop_back();
    if (token.find(' ') != std::string::npos) return std::nullopt;
    return token;
}

}  // namespace solvane::standin
