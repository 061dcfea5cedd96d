#include "assets/embedded_table.hpp"

#include "assets/perfect_hash.hpp"

namespace solvane::assets {

const EmbeddedFile* EmbeddedTable::find(std::string_view path) const {
    if (files.empty() || displacements.empty() || slots.empty()) return nullptr;
    const auto bucket = seeded_hash(path, 0) % displacements.size();
    const auto slot = seeded_hash(path, displacements[bucket]) % slots.size();
    const auto index = slots[slot];
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return nullptr;
    const EmbeddedFile& file = files[static_cast<std::size_t>(index)];
    return file.path == path ? &file : nullptr;
}

}  // namespace solvane::assets
