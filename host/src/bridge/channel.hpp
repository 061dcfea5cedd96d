// The host end of a page channel: messages go out in order, then one end marker; nothing
// is sent after the end.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

#include "bridge/host_services.hpp"

namespace solvane::bridge {

class Channel {
public:
    Channel(std::uint32_t id, HostServices& host) : id_(id), host_(host) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { end(); }

    // False once the channel has ended.
    bool send(const nlohmann::json& message);
    void end();
    [[nodiscard]] std::uint32_t id() const { return id_; }

private:
    std::uint32_t id_;
    HostServices& host_;
    bool ended_ = false;
};

}  // namespace solvane::bridge
