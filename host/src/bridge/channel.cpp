#include "bridge/channel.hpp"

namespace solvane::bridge {

bool Channel::send(const nlohmann::json& message) {
    if (ended_) return false;
    host_.deliver_to_channel(id_, message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), false);
    return true;
}

void Channel::end() {
    if (ended_) return;
    ended_ = true;
    host_.deliver_to_channel(id_, "null", true);
}

}  // namespace solvane::bridge
