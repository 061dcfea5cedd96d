#include "updater/date_time.hpp"

#include <chrono>
#include <cstdio>

namespace solvane::updater {
namespace {

// Reads exactly `count` digits at `at`.
bool digits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    if (at + count > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

Result<Timestamp> parse_rfc3339(std::string_view text) {
    auto refuse = [&] { return failure("invalid date-time `" + std::string(text) + "`: expected RFC 3339"); };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') ||
        !digits(text, 11, 2, hour) || text[13] != ':' || !digits(text, 14, 2, minute) || text[16] != ':' ||
        !digits(text, 17, 2, second)) {
        return refuse();
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return refuse();

    std::size_t at = 19;
    std::uint32_t nanoseconds = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (count < 9) nanoseconds = nanoseconds * 10 + static_cast<std::uint32_t>(text[at] - '0');
            ++count;
            ++at;
        }
        if (count == 0) return refuse();
        for (std::size_t i = count; i < 9; ++i) nanoseconds *= 10;
    }

    int offset_minutes = 0;
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offset_hour = 0, offset_minute = 0;
        if (!digits(text, at + 1, 2, offset_hour) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !digits(text, at + 4, 2, offset_minute) || offset_hour > 23 || offset_minute > 59) {
            return refuse();
        }
        offset_minutes = (offset_hour * 60 + offset_minute) * (text[at] == '-' ? -1 : 1);
        at += 6;
    } else {
        return refuse();
    }
    if (at != text.size()) return refuse();

    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    const std::int64_t local =
        (static_cast<std::int64_t>(days) * 86400) + (std::int64_t{hour} * 3600) + (std::int64_t{minute} * 60) + second;
    const std::int64_t utc = local - static_cast<std::int64_t>(offset_minutes) * 60;
    // The instant must also be writable in UTC with a four-digit year.
    constexpr std::int64_t kFirst = -62167219200;  // 0000-01-01T00:00:00Z
    constexpr std::int64_t kLast = 253402300799;   // 9999-12-31T23:59:59Z
    if (utc < kFirst || utc > kLast) return refuse();
    return Timestamp{utc, nanoseconds};
}

std::string format_rfc3339_utc(const Timestamp& time) {
    const std::int64_t days = time.unix_seconds >= 0 ? time.unix_seconds / 86400 : (time.unix_seconds - 86399) / 86400;
    const std::int64_t in_day = time.unix_seconds - days * 86400;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(in_day / 3600), static_cast<int>(in_day / 60 % 60), static_cast<int>(in_day % 60));
    std::string out = buffer;
    if (time.nanoseconds != 0) {
        std::snprintf(buffer, sizeof buffer, ".%09u", time.nanoseconds);
        std::string fraction = buffer;
        while (fraction.back() == '0') fraction.pop_back();
        out += fraction;
    }
    return out + "Z";
}

}  // namespace solvane::updater
