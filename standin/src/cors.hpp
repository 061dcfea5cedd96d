#pragma once

#include <string>

#include "exchange.hpp"

namespace solvane::standin {

// Which page origins may read the stand-in's answers: the host's own scheme (app://localhost)
// and pages served from the loopback interface (http or https, any port). Everything else gets
// answers without CORS headers, which a browser then keeps from the page.
bool is_allowed_origin(const std::string& origin);

// Adds the CORS headers to an answer when the request came from an allowed origin.
void add_cors_headers(const Request& request, Reply& reply);

// The answer to a preflight (OPTIONS): 204 with the methods, the asked-for headers that the
// console sends, and how long the browser may cache the answer; 403 for other origins or headers.
Reply answer_preflight(const Request& request);

// Whether a request header name may be sent by a page: those the console uses
// (accept, authorization, apikey, content-type, x-tenant-id, x-actor-id), and any x-solvane-*.
bool is_allowed_request_header(const std::string& lower_name);

}  // namespace solvane::standin
