#include "bridge/arguments.hpp"

#include <limits>

namespace solvane::bridge {

const nlohmann::json* Arguments::find(std::string_view name) const {
    if (!args_.is_object()) return nullptr;
    const auto it = args_.find(name);
    if (it == args_.end() || it->is_null()) return nullptr;
    return &*it;
}

Error Arguments::missing(std::string_view name) const {
    return failure("invalid args `" + std::string(name) + "` for command `" + command_ + "`: missing required key " +
                   std::string(name));
}

Error Arguments::mistyped(std::string_view name, std::string_view expected) const {
    return failure("invalid args `" + std::string(name) + "` for command `" + command_ + "`: expected " +
                   std::string(expected));
}

Result<std::string> Arguments::required_string(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return missing(name);
    if (!value->is_string()) return mistyped(name, "a string");
    return value->get<std::string>();
}

Result<std::optional<std::string>> Arguments::optional_string(std::string_view name) const {
    if (find(name) == nullptr) return std::optional<std::string>{};
    auto value = required_string(name);
    if (!value) return Error{value.error()};
    return std::optional<std::string>(std::move(value).value());
}

Result<std::int64_t> Arguments::required_integer(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return missing(name);
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (number == static_cast<double>(static_cast<std::int64_t>(number))) return static_cast<std::int64_t>(number);
    }
    return mistyped(name, "an integer");
}

Result<std::optional<std::int64_t>> Arguments::optional_integer(std::string_view name) const {
    if (find(name) == nullptr) return std::optional<std::int64_t>{};
    auto value = required_integer(name);
    if (!value) return Error{value.error()};
    return std::optional<std::int64_t>(value.value());
}

Result<std::uint32_t> Arguments::required_id(std::string_view name) const {
    auto value = required_integer(name);
    if (!value) return Error{value.error()};
    if (value.value() < 0 || value.value() > std::numeric_limits<std::uint32_t>::max()) {
        return mistyped(name, "a resource id");
    }
    return static_cast<std::uint32_t>(value.value());
}

Result<std::vector<std::pair<std::string, std::string>>> Arguments::optional_pairs(std::string_view name) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    const auto* value = find(name);
    if (value == nullptr) return pairs;
    if (!value->is_array()) return mistyped(name, "a list of [name, value] pairs");
    for (const auto& pair : *value) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            return mistyped(name, "a list of [name, value] pairs");
        }
        pairs.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
    return pairs;
}

Result<std::uint32_t> Arguments::required_channel(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return missing(name);
    const auto id = value->is_object() ? value->find("__channel__") : value->end();
    if (!value->is_object() || id == value->end() || !id->is_number_unsigned() ||
        id->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        return mistyped(name, "a channel");
    }
    return static_cast<std::uint32_t>(id->get<std::uint64_t>());
}

Result<std::vector<std::string>> Arguments::required_string_list(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return missing(name);
    if (!value->is_array()) return mistyped(name, "a list of strings");
    std::vector<std::string> items;
    for (const auto& item : *value) {
        if (!item.is_string()) return mistyped(name, "a list of strings");
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace solvane::bridge
