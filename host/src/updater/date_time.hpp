// RFC 3339 date-times, as the update manifest's publication time is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace solvane::updater {

struct Timestamp {
    std::int64_t unix_seconds = 0;  // UTC
    std::uint32_t nanoseconds = 0;

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// "2026-06-09T18:00:00Z", "2026-06-09t12:00:00.250-06:00", ...: a full date, a time and
// an offset are all required; impossible dates and times are refused.
Result<Timestamp> parse_rfc3339(std::string_view text);

// The same instant in UTC, "2026-06-09T18:00:00Z", with a fraction only when there is one.
std::string format_rfc3339_utc(const Timestamp& time);

}  // namespace solvane::updater
