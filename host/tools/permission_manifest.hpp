// Resolves the permission manifest at build time: the capability's permission sets, followed
// through their "includes", give the plugin commands granted to matching windows. A command
// that any reached set denies is not granted, whatever allows it. Anything the resolver does
// not understand (an unknown key, a malformed command name, a window pattern it cannot match)
// fails the build rather than being ignored.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "support/result.hpp"

namespace solvane::tools {

struct ResolvedManifest {
    std::vector<std::string> windows;  // label patterns: letters, digits, '-', '_' and the wildcard '*'
    bool local = true;                 // grants apply only to the program's own pages
    std::set<std::string> commands;    // "plugin:<plugin>|<command>", sorted
};

Result<ResolvedManifest> resolve_manifest(const nlohmann::json& capability, const nlohmann::json& permission_sets);

// The C++ source defining `compiled_permissions()` for the resolved manifest.
std::string permission_table_source(const ResolvedManifest& manifest);

}  // namespace solvane::tools
