// Objects the host keeps for the page under numeric resource ids, until the page closes
// them or the process ends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace solvane::bridge {

class ResourceTable {
public:
    std::uint32_t add(std::shared_ptr<void> resource);

    template <typename T>
    std::shared_ptr<T> get(std::uint32_t rid) const {
        const auto it = resources_.find(rid);
        return it == resources_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // False when nothing is kept under the id.
    bool close(std::uint32_t rid);
    [[nodiscard]] std::size_t size() const { return resources_.size(); }

private:
    std::uint32_t next_ = 1;
    std::map<std::uint32_t, std::shared_ptr<void>> resources_;
};

}  // namespace solvane::bridge
