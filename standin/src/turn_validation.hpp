#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace solvane::standin {

struct FieldIssue {
    std::string path;  // dotted, from the record's root ("scope.level", "device")
    std::string message;

    bool operator==(const FieldIssue&) const = default;
};

// Checks a conversational turn as the console's contract does: identifiers are UUIDs, times are
// ISO 8601 UTC on real dates, enumerations hold listed values, optional fields may be absent or
// null, unknown fields are ignored. A mobile turn must carry device metadata; that rule is checked
// only when no field has a wrong type or value outside its enumeration. Empty means valid.
std::vector<FieldIssue> validate_turn(const nlohmann::json& turn);

bool is_uuid(const std::string& text);
bool is_timestamp(const std::string& text);
// Length in UTF-16 code units, the measure the console's contracts use for text bounds.
std::size_t utf16_length(const std::string& text);

}  // namespace solvane::standin
