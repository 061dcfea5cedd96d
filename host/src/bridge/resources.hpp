// Objects the host keeps for the page under numeric resource ids, until the page closes
// them or the process ends. Safe to use from any thread: a command working on a worker
// thread may add or look up its objects there.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace solvane::bridge {

class ResourceTable {
public:
    std::uint32_t add(std::shared_ptr<void> resource);

    // The object under `rid`, shared with the table, or null when none (or of another use).
    template <typename T>
    std::shared_ptr<T> get(std::uint32_t rid) const {
        const std::lock_guard lock(mutex_);
        const auto it = resources_.find(rid);
        return it == resources_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // False when nothing is kept under the id.
    bool close(std::uint32_t rid);
    [[nodiscard]] std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::uint32_t next_ = 1;
    std::map<std::uint32_t, std::shared_ptr<void>> resources_;
};

}  // namespace solvane::bridge
