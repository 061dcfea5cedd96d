#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "platform/stack_thread.hpp"

namespace {

// Uses about `depth` x 64 KiB of stack: far beyond a default thread's stack (1 MiB on
// Windows, 8 MiB reserved on Linux only for the main thread), well within the 8 MiB asked.
std::uint64_t deep_stack(int depth) {
    volatile std::uint8_t frame[64 * 1024];
    for (std::size_t i = 0; i < sizeof(frame); i += 4096) frame[i] = static_cast<std::uint8_t>(depth);
    if (depth == 0) return frame[0];
    return deep_stack(depth - 1) + frame[4096];
}

TEST(StackThread, RunsWorkThatNeedsMostOfTheRequestedStack) {
    std::uint64_t result = 0;
    bool ran = false;
    auto status = solvane::platform::run_on_thread_with_stack(8U * 1024U * 1024U, [&] {
        result = deep_stack(96);  // about 6 MiB
        ran = true;
    });
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_TRUE(ran);
    EXPECT_GT(result, 0U);
}

TEST(StackThread, WaitsForTheWorkBeforeReturning) {
    int steps = 0;
    for (int round = 0; round < 3; ++round) {
        auto status = solvane::platform::run_on_thread_with_stack(1U << 20, [&] { ++steps; });
        ASSERT_TRUE(status.ok()) << status.error();
        EXPECT_EQ(steps, round + 1);
    }
}

}  // namespace
