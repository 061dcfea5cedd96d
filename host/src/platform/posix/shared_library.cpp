#include "platform/posix/shared_library.hpp"

#include <dlfcn.h>

namespace solvane::platform::posix {
namespace {

std::string last_loader_error() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

}  // namespace

Result<SharedLibrary> SharedLibrary::open(const std::string& file) {
    // Bound now, so a missing function shows here rather than at some later call; kept local,
    // so its names never stand in for anyone else's.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return failure("could not load " + file + ": " + last_loader_error());
    return SharedLibrary(handle, file);
}

Result<void*> SharedLibrary::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr) return failure(file_ + " has no function " + name + ": " + last_loader_error());
    return address;
}

}  // namespace solvane::platform::posix
