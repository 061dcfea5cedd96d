#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "exchange.hpp"

namespace solvane::standin::testing {

inline Request make_request(std::string method, std::string path, std::string body = {},
                            std::map<std::string, std::string> headers = {}) {
    Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.base_url = "http://127.0.0.1:4177";
    return request;
}

// With exceptions off, a malformed body comes back as a discarded value, so check is_discarded()
// before relying on it.
inline nlohmann::json body_of(const Reply& reply) {
    return nlohmann::json::parse(reply.body, nullptr, false);
}

// Test names from table rows: "backend down" -> "backend_down".
inline std::string row_name(std::string text) {
    for (char& c : text) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!keep) c = '_';
    }
    return text;
}

}  // namespace solvane::standin::testing
