// A shared library opened at run time by its file name, for a dependency the program needs only
// now and then. The library stays loaded for the rest of the process once opened: functions
// taken from it may be in use on any thread until the end.
#pragma once

#include <string>

#include "support/result.hpp"

namespace solvane::platform::posix {

class SharedLibrary {
public:
    // Opens `file` through the dynamic loader's search (a soname such as "libcurl.so.4").
    static Result<SharedLibrary> open(const std::string& file);

    // Points `slot` at the library's function `name`; fails naming the function and library.
    template <typename Function>
    Status bind(Function*& slot, const char* name) const {
        auto address = symbol(name);
        if (!address) return address.failure();
        slot = reinterpret_cast<Function*>(address.value());
        return success();
    }

private:
    SharedLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}
    Result<void*> symbol(const char* name) const;

    void* handle_;
    std::string file_;
};

}  // namespace solvane::platform::posix
