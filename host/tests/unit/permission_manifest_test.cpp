// The build-time resolver of the permission manifest: deny wins, and anything it does not
// understand fails the build instead of being ignored.
#include <gtest/gtest.h>

#include <string>

#include "tools/permission_manifest.hpp"

namespace {

using nlohmann::json;
using solvane::tools::resolve_manifest;

const json kSets = json::parse(R"({
  "process:default": { "includes": ["process:allow-restart", "process:allow-exit"] },
  "process:allow-restart": { "plugin": "process", "allow": ["restart"] },
  "process:allow-exit": { "plugin": "process", "allow": ["exit"] },
  "process:deny-exit": { "plugin": "process", "deny": ["exit"] },
  "opener:default": { "plugin": "opener", "allow": ["open_url", "reveal_item_in_dir"] }
})");

json capability(json permissions, json windows = json::array({"main"})) {
    return {{"identifier", "default"},
            {"windows", std::move(windows)},
            {"local", true},
            {"permissions", std::move(permissions)}};
}

TEST(PermissionManifestCompiler, DenyWinsOverEveryAllow) {
    for (const auto& permissions : {json{"process:default", "process:deny-exit"},
                                    json{"process:deny-exit", "process:allow-exit", "process:allow-restart"}}) {
        auto manifest = resolve_manifest(capability(permissions), kSets);
        ASSERT_TRUE(manifest.ok()) << manifest.error();
        EXPECT_EQ(manifest.value().commands, (std::set<std::string>{"plugin:process|restart"})) << permissions;
    }
    auto without_deny = resolve_manifest(capability({"process:default", "opener:default"}), kSets);
    ASSERT_TRUE(without_deny.ok());
    EXPECT_EQ(without_deny.value().commands.size(), 4U);
}

TEST(PermissionManifestCompiler, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        const char* name;
        json capability;
        json sets;
        const char* error;
    };
    auto with_set = [](json set) {
        json sets = kSets;
        sets["bad:set"] = std::move(set);
        return sets;
    };
    const Case cases[] = {
        {"unknown capability key",
         [] {
             auto c = capability({"opener:default"});
             c["platforms"] = json::array({"linux"});
             return c;
         }(),
         kSets, "the capability has an unknown key: platforms"},
        {"unknown set key", capability({"bad:set"}), with_set({{"plugin", "opener"}, {"allows", {"open_url"}}}),
         "permission set bad:set has an unknown key: allows"},
        {"bar in a command", capability({"bad:set"}), with_set({{"plugin", "process"}, {"allow", {"restart|exit"}}}),
         "permission set bad:set names a malformed command: restart|exit"},
        {"upper-case command", capability({"bad:set"}), with_set({{"plugin", "process"}, {"allow", {"Restart"}}}),
         "permission set bad:set names a malformed command: Restart"},
        {"empty command", capability({"bad:set"}), with_set({{"plugin", "process"}, {"allow", {""}}}),
         "permission set bad:set names a malformed command: "},
        {"bar in a plugin", capability({"bad:set"}), with_set({{"plugin", "process|x"}, {"allow", {"restart"}}}),
         "permission set bad:set needs a plugin name of lower-case letters, digits, '-' and '_'"},
        {"no plugin", capability({"bad:set"}), with_set({{"deny", {"exit"}}}),
         "permission set bad:set needs a plugin name of lower-case letters, digits, '-' and '_'"},
        {"window pattern with a class", capability({"opener:default"}, {"main[0-9]"}), kSets,
         "unsupported window pattern: main[0-9]"},
        {"window pattern with a question mark", capability({"opener:default"}, {"mai?"}), kSets,
         "unsupported window pattern: mai?"},
        {"empty window pattern", capability({"opener:default"}, {""}), kSets, "unsupported window pattern: "},
        {"no window", capability({"opener:default"}, json::array()), kSets, "the capability names no window"},
        {"unknown set", capability({"opener:everything"}), kSets, "unknown permission set: opener:everything"},
        {"include cycle", capability({"bad:set"}), with_set({{"includes", {"bad:set"}}}),
         "permission sets include each other: bad:set"},
        {"local not a boolean",
         [] {
             auto c = capability({"opener:default"});
             c["local"] = "yes";
             return c;
         }(),
         kSets, "the capability's local must be true or false"},
    };
    for (const auto& c : cases) {
        auto manifest = resolve_manifest(c.capability, c.sets);
        ASSERT_FALSE(manifest.ok()) << c.name;
        EXPECT_EQ(manifest.error(), c.error) << c.name;
    }
}

}  // namespace
