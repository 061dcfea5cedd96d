#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace solvane::standin {

// One request as the services see it, independent of the HTTP library, so that tests can drive
// the services without a socket. Header names are kept in lower case.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
    std::string remote_addr = "127.0.0.1";
    // The scheme, address and port of the listener that took the request ("http://127.0.0.1:4177").
    std::string base_url;

    std::optional<std::string> header(const std::string& lower_name) const;
};

// One answer. `delay` holds it back (a slow peer); `cut_off` sends the head and then drops the
// connection before the body, which a client sees as a failed read.
struct Reply {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};
    bool cut_off = false;

    void set_header(const std::string& name, const std::string& value);
    std::optional<std::string> header(const std::string& name) const;
};

Reply json_reply(int status, const nlohmann::json& body);
Reply text_reply(int status, std::string content_type, std::string body);
// The stand-in's own refusals: `{ "error": code }` with a 4xx or 5xx status.
Reply json_error(int status, const std::string& code);

// Parses a request body as JSON; nothing when it is empty or not JSON.
std::optional<nlohmann::json> parse_json(const std::string& text);

// The token of an `authorization: Bearer <token>` header; nothing when absent or malformed.
std::optional<std::string> bearer_token(const Request& request);

std::string to_lower(std::string text);

}  // namespace solvane::standin
