#include "bridge/resources.hpp"

namespace solvane::bridge {

std::uint32_t ResourceTable::add(std::shared_ptr<void> resource) {
    // Ids are never reused within a run, so a stale id can never reach a newer object.
    const std::uint32_t rid = next_++;
    resources_.emplace(rid, std::move(resource));
    return rid;
}

bool ResourceTable::close(std::uint32_t rid) { return resources_.erase(rid) > 0; }

}  // namespace solvane::bridge
