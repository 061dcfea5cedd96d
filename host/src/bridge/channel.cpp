#include "bridge/channel.hpp"

namespace solvane::bridge {

Channel::Channel(std::uint32_t id, CommandContext& call) : id_(id), link_(call.link()) {}

Channel::Channel(std::uint32_t id, platform::HostServices& host) : id_(id), link_(std::make_shared<CallLink>()) {
    link_->host = &host;
}

bool Channel::send(const nlohmann::json& message) {
    const std::lock_guard lock(mutex_);
    if (ended_) return false;
    deliver(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), false);
    return true;
}

void Channel::end() {
    const std::lock_guard lock(mutex_);
    if (ended_) return;
    ended_ = true;
    deliver("null", true);
}

void Channel::deliver(std::string json_message, bool end) {
    const std::lock_guard lock(link_->mutex);
    platform::HostServices* host = link_->host;
    if (host == nullptr) return;
    if (host->on_ui_thread()) {
        host->deliver_to_channel(id_, json_message, end);
        return;
    }
    // The task goes through the link again: the dispatcher may be gone by the time it runs.
    (void)host->dispatch([link = link_, id = id_, message = std::move(json_message), end] {
        const std::lock_guard inner(link->mutex);
        if (link->host != nullptr) link->host->deliver_to_channel(id, message, end);
    });
}

}  // namespace solvane::bridge
