// Reads a command's named arguments in their declared order; the first missing or
// mistyped one is reported with the command's name.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/result.hpp"

namespace solvane::bridge {

class Arguments {
public:
    Arguments(std::string command, const nlohmann::json& args) : command_(std::move(command)), args_(args) {}

    [[nodiscard]] const std::string& command() const { return command_; }

    Result<std::string> required_string(std::string_view name) const;
    Result<std::optional<std::string>> optional_string(std::string_view name) const;
    Result<std::int64_t> required_integer(std::string_view name) const;
    Result<std::optional<std::int64_t>> optional_integer(std::string_view name) const;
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

}  // namespace solvane::bridge
