#include <pthread.h>

#include <cstring>

#include "platform/stack_thread.hpp"

namespace solvane::platform {
namespace {

void* trampoline(void* arg) {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
}

}  // namespace

Status run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return failure("cannot prepare thread attributes");
    int rc = pthread_attr_setstacksize(&attributes, stack_bytes);
    pthread_t thread{};
    if (rc == 0) {
        rc = pthread_create(&thread, &attributes, &trampoline, const_cast<std::function<void()>*>(&work));
    }
    pthread_attr_destroy(&attributes);
    if (rc != 0) return failure(std::strerror(rc));
    pthread_join(thread, nullptr);
    return success();
}

}  // namespace solvane::platform
