#include "assets/content_type.hpp"

#include <array>
#include <utility>

namespace solvane::assets {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kByExtension{{
    {".html", "text/html"},
    {".css", "text/css"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", "text/plain"},
}};

bool looks_like_html(std::string_view content) {
    const auto start = content.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    return content.substr(start, 1) == "<";
}

}  // namespace

std::string_view content_type_for(std::string_view path, std::string_view content) {
    const auto slash = path.rfind('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        const auto extension = name.substr(dot);
        for (const auto& [ext, type] : kByExtension) {
            if (ext == extension) return type;
        }
    }
    return looks_like_html(content) ? "text/html" : "application/octet-stream";
}

}  // namespace solvane::assets
