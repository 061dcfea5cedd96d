// The host end of a page channel: messages go out in order, then one end marker; nothing
// is sent after the end. A channel may be used from a worker thread: its deliveries are then
// queued to the UI thread, in the order they were sent.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "bridge/command.hpp"

namespace solvane::bridge {

class Channel {
public:
    // A channel of the call's page; its deliveries stop when the call's dispatcher is gone.
    Channel(std::uint32_t id, CommandContext& call);
    Channel(std::uint32_t id, platform::HostServices& host);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { end(); }

    // False once the channel has ended.
    bool send(const nlohmann::json& message);
    void end();
    [[nodiscard]] std::uint32_t id() const { return id_; }

private:
    void deliver(std::string json_message, bool end);

    std::uint32_t id_;
    std::shared_ptr<CallLink> link_;
    std::mutex mutex_;  // keeps sends from several threads in one order
    bool ended_ = false;
};

}  // namespace solvane::bridge
