#pragma once

#include <string_view>

namespace solvane {

// Shell-style match where '*' stands for any run of characters (including none); no other
// character is special. Case-sensitive.
bool glob_matches(std::string_view pattern, std::string_view text);

}  // namespace solvane
