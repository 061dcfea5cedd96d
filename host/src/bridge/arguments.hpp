// Reads a command's named arguments in their declared order; the first missing or
// mistyped one is reported with the command's name.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/result.hpp"

namespace solvane::bridge {

class Arguments {
public:
    // `args` must outlive the reader.
    Arguments(std::string command, const nlohmann::json& args) : command_(std::move(command)), args_(args) {}

    [[nodiscard]] const std::string& command() const { return command_; }

    Result<std::string> required_string(std::string_view name) const;
    Result<std::optional<std::string>> optional_string(std::string_view name) const;
    // A whole number within [min, max]. JSON numbers written with a fraction or exponent
    // count when they hold an exact whole value in range; anything else is mistyped.
    Result<std::int64_t> required_integer(std::string_view name,
                                          std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                                          std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    Result<std::optional<std::int64_t>> optional_integer(
        std::string_view name, std::int64_t min = std::numeric_limits<std::int64_t>::min(),
        std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    Result<std::uint32_t> required_id(std::string_view name) const;
    // A list of [name, value] string pairs.
    Result<std::vector<std::pair<std::string, std::string>>> optional_pairs(std::string_view name) const;
    // A page channel, passed as {"__channel__": id}.
    Result<std::uint32_t> required_channel(std::string_view name) const;
    Result<std::vector<std::string>> required_string_list(std::string_view name) const;

private:
    [[nodiscard]] const nlohmann::json* find(std::string_view name) const;
    [[nodiscard]] Error missing(std::string_view name) const;
    [[nodiscard]] Error mistyped(std::string_view name, std::string_view expected) const;

    std::string command_;
    const nlohmann::json& args_;
};

// The whole number a JSON value holds, if it holds one within [min, max]; never converts a
// value out of range (which would be undefined behaviour for doubles).
std::optional<std::int64_t> whole_number_in(const nlohmann::json& value, std::int64_t min, std::int64_t max);

}  // namespace solvane::bridge
