// A HostServices that records what commands asked of it, for tests of portable code.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "bridge/host_services.hpp"

namespace solvane::testing {

class FakeHost final : public bridge::HostServices {
public:
    bridge::WindowState state = [] {
        bridge::WindowState s;
        s.title = "Solvane";
        s.inner_size = {1440, 940};
        s.outer_size = {1440, 940};
        return s;
    }();
    std::vector<std::string> opened;
    std::vector<std::string> revealed;
    int restarts = 0;
    std::vector<int> exits;
    std::vector<std::tuple<std::uint32_t, std::string, bool>> deliveries;

    [[nodiscard]] bridge::WindowState main_window_state() const override { return state; }
    Status open_external(const std::string& url) override {
        opened.push_back(url);
        return success();
    }
    Status reveal_in_folder(const std::string& path) override {
        revealed.push_back(path);
        return success();
    }
    Status restart_process() override {
        ++restarts;
        return failure("restart is not possible in tests");
    }
    void exit_process(int code) override { exits.push_back(code); }
    [[nodiscard]] std::optional<std::string> base_directory(const std::string& name) const override {
        if (name == "home") return std::string("/home/owner");
        return std::nullopt;
    }
    void deliver_to_channel(std::uint32_t channel, const std::string& json_message, bool end) override {
        deliveries.emplace_back(channel, json_message, end);
    }
};

}  // namespace solvane::testing
