#include "bridge/resources.hpp"

namespace solvane::bridge {

std::uint32_t ResourceTable::add(std::shared_ptr<void> resource) {
    const std::lock_guard lock(mutex_);
    // Ids are never reused within a run, so a stale id can never reach a newer object.
    const std::uint32_t rid = next_++;
    resources_.emplace(rid, std::move(resource));
    return rid;
}

bool ResourceTable::close(std::uint32_t rid) {
    std::shared_ptr<void> closed;
    {
        const std::lock_guard lock(mutex_);
        const auto it = resources_.find(rid);
        if (it == resources_.end()) return false;
        closed = std::move(it->second);
        resources_.erase(it);
    }
    // The object is released outside the lock: its destructor may take time or use the table.
    return true;
}

std::size_t ResourceTable::size() const {
    const std::lock_guard lock(mutex_);
    return resources_.size();
}

}  // namespace solvane::bridge
