#include <gtest/gtest.h>

#include <string>

#include "platform/win/wide_text.hpp"

namespace {

using solvane::platform::win::narrow;
using solvane::platform::win::widen;

TEST(WideText, RoundTripsUtf8ThroughUtf16) {
    for (const std::string text : {"", "Solvane", "Bitácora", "Evaluación — día", "\xF0\x9F\x9A\x80 emoji"}) {
        auto wide = widen(text);
        ASSERT_TRUE(wide.ok()) << text;
        auto back = narrow(wide.value());
        ASSERT_TRUE(back.ok()) << text;
        EXPECT_EQ(back.value(), text);
    }
    EXPECT_EQ(widen("Bitácora").value(), std::wstring(L"Bit\u00e1cora"));
}

TEST(WideText, RefusesMalformedText) {
    for (const std::string bad : {"\xC3", "abc\xFF", "\xED\xA0\x80"}) {
        EXPECT_FALSE(widen(bad).ok()) << "accepted invalid UTF-8";
    }
    EXPECT_FALSE(narrow(std::wstring(1, static_cast<wchar_t>(0xD800))).ok());
}

}  // namespace
