// Windows: a thread whose stack reservation is the requested size (the default is 1 MiB).
#include <windows.h>

#include "platform/stack_thread.hpp"
#include "platform/win/wide_text.hpp"

namespace solvane::platform {
namespace {

DWORD WINAPI trampoline(LPVOID arg) {
    (*static_cast<const std::function<void()>*>(arg))();
    return 0;
}

}  // namespace

Status run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work) {
    HANDLE thread = CreateThread(nullptr, stack_bytes, &trampoline, const_cast<std::function<void()>*>(&work),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) return failure(win::system_error_text(GetLastError()));
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return success();
}

}  // namespace solvane::platform
