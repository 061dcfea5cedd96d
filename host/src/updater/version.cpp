#include "updater/version.hpp"

#include <algorithm>
#include <charconv>

namespace solvane::updater {
namespace {

bool is_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// A numeric part: digits only, no leading zero, fits in 64 bits.
bool parse_number(std::string_view s, std::uint64_t& out) {
    if (!is_digits(s) || (s.size() > 1 && s[0] == '0')) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(separator, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::strong_ordering compare_identifiers(const std::string& a, const std::string& b) {
    const bool a_number = is_digits(a);
    const bool b_number = is_digits(b);
    if (a_number && b_number) {
        // Without leading zeros, a longer number is the larger one.
        if (a.size() != b.size()) return a.size() <=> b.size();
        return a.compare(b) <=> 0;
    }
    if (a_number != b_number) return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.compare(b) <=> 0;
}

}  // namespace

std::string Version::text() const {
    std::string out = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    for (std::size_t i = 0; i < pre_release.size(); ++i) out += (i == 0 ? "-" : ".") + pre_release[i];
    if (!build.empty()) out += "+" + build;
    return out;
}

Result<Version> parse_version(std::string_view text) {
    const std::string shown(text);
    auto refuse = [&] { return failure("invalid version `" + shown + "`: expected a semantic version such as 1.2.3"); };
    if (text.starts_with('v')) text.remove_prefix(1);

    Version version;
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        const auto build = text.substr(plus + 1);
        for (auto part : split(build, '.')) {
            if (!is_identifier(part)) return refuse();
        }
        version.build = std::string(build);
        text = text.substr(0, plus);
    }
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        for (auto part : split(text.substr(dash + 1), '.')) {
            if (!is_identifier(part) || (is_digits(part) && part.size() > 1 && part[0] == '0')) return refuse();
            version.pre_release.emplace_back(part);
        }
        text = text.substr(0, dash);
    }
    const auto core = split(text, '.');
    if (core.size() != 3 || !parse_number(core[0], version.major) || !parse_number(core[1], version.minor) ||
        !parse_number(core[2], version.patch)) {
        return refuse();
    }
    return version;
}

std::strong_ordering compare_versions(const Version& a, const Version& b) {
    if (auto c = a.major <=> b.major; c != 0) return c;
    if (auto c = a.minor <=> b.minor; c != 0) return c;
    if (auto c = a.patch <=> b.patch; c != 0) return c;
    // A release ranks above every pre-release of the same numbers.
    if (a.pre_release.empty() && b.pre_release.empty()) return std::strong_ordering::equal;
    if (a.pre_release.empty()) return std::strong_ordering::greater;
    if (b.pre_release.empty()) return std::strong_ordering::less;
    const auto common = std::min(a.pre_release.size(), b.pre_release.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (auto c = compare_identifiers(a.pre_release[i], b.pre_release[i]); c != 0) return c;
    }
    return a.pre_release.size() <=> b.pre_release.size();
}

}  // namespace solvane::updater
