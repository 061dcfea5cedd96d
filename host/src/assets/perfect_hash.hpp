// The hash shared by the asset-table generator and the run-time lookup. Both must agree
// bit for bit, so it lives in one header and is constexpr.
#pragma once

#include <cstdint>
#include <string_view>

namespace solvane::assets {

constexpr std::uint64_t seeded_hash(std::string_view key, std::uint32_t seed) {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (static_cast<std::uint64_t>(seed) * 0x9e3779b97f4a7c15ULL);
    for (char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    // Final avalanche so that nearby seeds give unrelated slots.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

}  // namespace solvane::assets
