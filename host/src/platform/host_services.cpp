#include "platform/host_services.hpp"

namespace solvane::platform {

Status HostServices::dispatch(UiTask task) {
    if (!task) return failure("no task to run on the UI thread");
    if (stopped_.load()) return failure("the event loop has ended");
    dispatch_impl(std::move(task));
    return success();
}

}  // namespace solvane::platform
