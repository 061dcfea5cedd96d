#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace solvane::standin {

// A random version-4 UUID in lower case.
std::string new_uuid();
// `bytes` random bytes as lower-case hexadecimal digits.
std::string random_hex(std::size_t bytes);
// A one-way digest of a secret (BLAKE2b, hexadecimal), with an optional salt, so that tokens and
// passwords are never kept as they were given.
std::string secret_digest(const std::string& secret, const std::string& salt = {});
// Constant-time comparison of two equally long texts; false when their lengths differ.
bool same_secret(const std::string& a, const std::string& b);

// ISO 8601 UTC with milliseconds and "Z", e.g. 2026-06-09T18:00:00.000Z.
std::string iso_time(std::chrono::system_clock::time_point when);
std::string iso_now();
long long unix_seconds(std::chrono::system_clock::time_point when);

}  // namespace solvane::standin
