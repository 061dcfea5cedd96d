#include "lib/app_context.hpp"

#include <string>

namespace solvane {

Result<AppContext> build_app_context(const assets::EmbeddedTable& assets) {
    AppContext context{config::kIdentity, config::kMainWindow, &assets};
    if (assets.find(context.main_window.entry_path) == nullptr) {
        return failure("the embedded front end has no " + std::string(context.main_window.entry_path));
    }
    return context;
}

}  // namespace solvane
