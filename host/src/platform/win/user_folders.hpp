// The program's per-user folders on Windows, each keyed by the application identifier:
// roaming data and configuration, local data and cache, and the web view's profile (in local
// data, so it never roams with the user's profile).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace solvane::platform::win {

enum class SystemFolder { Home, RoamingAppData, LocalAppData, Temp };

// A folder of the system for the current user, as the shell reports it.
Result<std::filesystem::path> system_folder(SystemFolder which);

// True for a reverse-domain identifier that is safe as one folder name: letters, digits,
// '-', '_' and '.', not starting or ending with '.', no empty label.
bool is_folder_safe_identifier(std::string_view identifier);

// The folder of `identifier` below `which`, created when missing.
Result<std::filesystem::path> program_folder(SystemFolder which, std::string_view identifier);

// The persistent profile of the web view (local storage and the rest), created when missing.
Result<std::filesystem::path> web_view_profile_folder(std::string_view identifier);

// The base folders that commands may ask for by name ("home", "temp", "appData",
// "appLocalData", "appCache", "appConfig"); nothing for another name.
std::optional<std::string> named_base_folder(const std::string& name, std::string_view identifier);

}  // namespace solvane::platform::win
