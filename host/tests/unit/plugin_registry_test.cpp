#include <gtest/gtest.h>

#include "bridge/plugin_registry.hpp"
#include "plugins/plugins.hpp"

namespace {

TEST(PluginRegistry, KeepsRegistrationOrderAndRefusesBadOrDuplicateNames) {
    solvane::bridge::PluginRegistry registry;
    ASSERT_TRUE(registry.add(solvane::plugins::opener_plugin()).ok());
    ASSERT_TRUE(registry.add(solvane::plugins::process_plugin()).ok());
    ASSERT_TRUE(registry.add(solvane::plugins::updater_plugin()).ok());
    ASSERT_EQ(registry.plugins().size(), 3U);
    EXPECT_EQ(registry.plugins()[0].name, "opener");
    EXPECT_EQ(registry.plugins()[1].name, "process");
    EXPECT_EQ(registry.plugins()[2].name, "updater");

    for (const char* bad : {"", "Opener", "a|b", "plugin:x", "opener"}) {
        EXPECT_FALSE(registry.add({bad, {}, {}}).ok()) << '"' << bad << '"';
    }
    EXPECT_EQ(registry.plugins().size(), 3U);
}

}  // namespace
