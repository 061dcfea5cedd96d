// UTF-8 text of the portable code to and from the UTF-16 text of the Win32 API.
#pragma once

#include <string>
#include <string_view>

#include "support/result.hpp"

namespace solvane::platform::win {

Result<std::wstring> widen(std::string_view utf8);
Result<std::string> narrow(std::wstring_view utf16);

// The text of a Win32 error code, for messages that reach the page or standard error.
std::string system_error_text(unsigned long code);

}  // namespace solvane::platform::win
