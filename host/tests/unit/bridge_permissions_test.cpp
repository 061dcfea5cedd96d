#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "bridge/permission_set.hpp"

namespace {

using solvane::bridge::CallOrigin;
using solvane::bridge::compiled_permissions;

const CallOrigin kMainPage{"main", true};

TEST(PermissionManifest, ResolvesToExactlyTheNinetyNineGrantedCommands) {
    const auto& set = compiled_permissions();
    ASSERT_EQ(set.size(), 99U);
    std::map<std::string, int> per_plugin;
    for (auto command : set.commands) {
        ASSERT_TRUE(command.starts_with("plugin:")) << command;
        const auto bar = command.find('|');
        ASSERT_NE(bar, std::string_view::npos) << command;
        ++per_plugin[std::string(command.substr(7, bar - 7))];
    }
    const std::map<std::string, int> expected{{"app", 8},    {"event", 4},   {"image", 5},   {"menu", 22},
                                              {"opener", 2}, {"path", 8},    {"process", 1}, {"resources", 1},
                                              {"tray", 12},  {"updater", 4}, {"webview", 4}, {"window", 28}};
    EXPECT_EQ(per_plugin, expected);
    EXPECT_TRUE(std::is_sorted(set.commands.begin(), set.commands.end()));
}

struct PermissionCase {
    const char* window;
    bool local;
    const char* command;
    bool allowed;
};

class PermissionCheck : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionCheck, AllowsOnlyGrantedCommandsForLocalPagesOfMain) {
    const auto& c = GetParam();
    EXPECT_EQ(compiled_permissions().allows(CallOrigin{c.window, c.local}, c.command), c.allowed)
        << c.command << " from " << c.window << (c.local ? " (local)" : " (remote)");
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, PermissionCheck,
    ::testing::Values(
        // Granted.
        PermissionCase{"main", true, "plugin:process|restart", true},
        PermissionCase{"main", true, "plugin:updater|check", true},
        PermissionCase{"main", true, "plugin:updater|download_and_install", true},
        PermissionCase{"main", true, "plugin:opener|open_url", true},
        PermissionCase{"main", true, "plugin:window|scale_factor", true},
        PermissionCase{"main", true, "plugin:app|framework_version", true},
        PermissionCase{"main", true, "plugin:resources|close", true},
        // Not granted: exit, unknown plugins and commands.
        PermissionCase{"main", true, "plugin:process|exit", false},
        PermissionCase{"main", true, "plugin:shell|execute", false},
        PermissionCase{"main", true, "plugin:window|close", false},
        // Letter case, extra bars, empty parts, stray blanks.
        PermissionCase{"main", true, "plugin:Process|restart", false},
        PermissionCase{"main", true, "plugin:process|Restart", false},
        PermissionCase{"main", true, "PLUGIN:process|restart", false},
        PermissionCase{"main", true, "plugin:process||restart", false},
        PermissionCase{"main", true, "plugin:process|restart|", false},
        PermissionCase{"main", true, "plugin:|restart", false}, PermissionCase{"main", true, "plugin:process|", false},
        PermissionCase{"main", true, "plugin:process| restart", false}, PermissionCase{"main", true, "plugin:", false},
        // Other windows and other pages.
        PermissionCase{"Main", true, "plugin:process|restart", false},
        PermissionCase{"main2", true, "plugin:process|restart", false},
        PermissionCase{"", true, "plugin:process|restart", false},
        PermissionCase{"settings", true, "plugin:updater|check", false},
        PermissionCase{"main", false, "plugin:process|restart", false},
        PermissionCase{"main", false, "plugin:updater|check", false}),
    [](const ::testing::TestParamInfo<PermissionCase>& row) {
        // e.g. main_local_process_restart_allowed; every sign of the command is spelled out.
        const auto& c = row.param;
        std::string name = std::string(*c.window == '\0' ? "no_window" : c.window) + (c.local ? "_local_" : "_remote_");
        std::string_view command = c.command;
        if (command.starts_with("plugin:")) command.remove_prefix(7);
        for (const char ch : command) {
            if (std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_') {
                name += ch;
            } else {
                name += ch == '|' ? "_" : ch == ' ' ? "_blank_" : ch == ':' ? "_colon_" : "_sign_";
            }
        }
        return name + (c.allowed ? "_allowed" : "_refused");
    });

}  // namespace
