#include <gtest/gtest.h>

#include <string>

#include "platform/posix/shared_library.hpp"
#include "updater/network_libraries.hpp"

namespace {

using solvane::platform::posix::SharedLibrary;

TEST(SharedLibrary, BindsAFunctionThatCanBeCalled) {
    auto library = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(library) << library.error();
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(library.value().bind(length, "strlen"));
    EXPECT_EQ(length("seven!!"), 7U);
}

TEST(SharedLibrary, FailuresNameTheLibraryAndTheFunction) {
    const auto missing = SharedLibrary::open("libsolvane-absent.so.9");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("could not load libsolvane-absent.so.9: "), std::string::npos) << missing.error();

    auto library = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(library) << library.error();
    void (*nothing)() = nullptr;
    const auto bound = library.value().bind(nothing, "solvane_no_such_function");
    ASSERT_FALSE(bound);
    EXPECT_NE(bound.error().find("libc.so.6 has no function solvane_no_such_function"), std::string::npos)
        << bound.error();
    EXPECT_EQ(nothing, nullptr);
}

// The update service's libraries load once, and every later call gets the very same table.
TEST(NetworkLibraries, LoadOnceWithEveryFunctionBound) {
    const auto curl = solvane::updater::curl_functions();
    ASSERT_TRUE(curl) << curl.error();
    EXPECT_EQ(solvane::updater::curl_functions().value(), curl.value());
    EXPECT_STREQ(curl.value()->easy_strerror(CURLE_OK), "No error");

    const auto zip = solvane::updater::zip_functions();
    ASSERT_TRUE(zip) << zip.error();
    EXPECT_EQ(solvane::updater::zip_functions().value(), zip.value());
    zip_stat_t stat;
    stat.valid = ZIP_STAT_SIZE;
    zip.value()->stat_init(&stat);
    EXPECT_EQ(stat.valid, 0U);
}

}  // namespace
