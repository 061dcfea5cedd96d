#include "bridge/command.hpp"

#include "bridge/errors.hpp"

namespace solvane::bridge {

CommandContext::CommandContext(std::string command, nlohmann::json args, platform::HostServices& host,
                               std::shared_ptr<ResourceTable> resources, std::shared_ptr<CallLink> link, Reply reply)
    : command_(std::move(command)),
      args_json_(std::move(args)),
      args_(command_, args_json_),
      host_(host),
      resources_(std::move(resources)),
      link_(std::move(link)),
      reply_(std::move(reply)) {}

CommandContext::~CommandContext() {
    if (!settled_.load()) settle(bridge_error(ErrorCode::kNoAnswer, command_));
}

void CommandContext::settle(Result<nlohmann::json> outcome) {
    if (settled_.exchange(true)) return;
    // Only the first settle gets here, so the reply can be moved out without a race.
    Reply reply = std::move(reply_);
    std::unique_lock lock(link_->mutex);
    platform::HostServices* host = link_->host;
    if (host == nullptr || !reply) return;  // the page and its dispatcher are gone
    if (host->on_ui_thread()) {
        lock.unlock();
        reply(std::move(outcome));
        return;
    }
    // The lock keeps the platform alive while the task is queued; the task itself runs later.
    (void)host->dispatch(
        [reply = std::move(reply), outcome = std::move(outcome)]() mutable { reply(std::move(outcome)); });
}

}  // namespace solvane::bridge
