// A compile-time, collision-free table of brotli-compressed files keyed by request path.
//
// The generator (host/tools) assigns every key to its own slot with a two-level
// "hash and displace" scheme: the key's bucket gives a displacement seed, and the
// seeded hash gives the slot. A lookup is two hashes and one comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace solvane::assets {

struct EmbeddedFile {
    std::string_view path;  // absolute request path, e.g. "/assets/index-abc.js"
    std::span<const std::uint8_t> compressed;
    std::size_t original_size;
};

struct EmbeddedTable {
    std::span<const EmbeddedFile> files;
    std::span<const std::uint32_t> displacements;  // one per bucket
    std::span<const std::int32_t> slots;           // index into files, or -1

    // The file stored under exactly this path, or nullptr.
    [[nodiscard]] const EmbeddedFile* find(std::string_view path) const;
};

// The front end compiled into this executable.
const EmbeddedTable& embedded_front_end();

}  // namespace solvane::assets
