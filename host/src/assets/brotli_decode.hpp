#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "support/result.hpp"

namespace solvane::assets {

// Decompresses a brotli stream whose decoded size is known in advance.
Result<std::string> brotli_decode(std::span<const std::uint8_t> compressed, std::size_t original_size);

}  // namespace solvane::assets
