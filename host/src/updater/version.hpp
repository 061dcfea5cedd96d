// Semantic versions as the update manifest writes them, ordered by semantic-version
// precedence (build metadata never counts).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.hpp"

namespace solvane::updater {

struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre_release;  // dot-separated identifiers, empty for a release
    std::string build;                     // after "+", kept only for display

    // The version as text, without any leading "v".
    [[nodiscard]] std::string text() const;
};

// Accepts "1.2.3", "v1.2.3", "1.2.3-rc.1", "1.2.3+build.5"; refuses anything else.
Result<Version> parse_version(std::string_view text);

// Precedence: numbers in order, then a pre-release below its release, identifiers compared
// numerically when both are numbers, numbers below words, a longer list above its prefix.
std::strong_ordering compare_versions(const Version& a, const Version& b);

}  // namespace solvane::updater
