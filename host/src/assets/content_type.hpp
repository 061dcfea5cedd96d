#pragma once

#include <string_view>

namespace solvane::assets {

// The MIME type to answer a file with, from its name and, when the name says nothing, its content.
std::string_view content_type_for(std::string_view path, std::string_view content);

}  // namespace solvane::assets
