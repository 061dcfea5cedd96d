#include <gtest/gtest.h>

#include "switches.hpp"
#include "test_support.hpp"

namespace solvane::standin {
namespace {

struct ModeRow {
    std::string text;
    bool valid;
    FailureMode::Kind kind;
    int status;
    FailureMode::Body body;
};

class FailureModeNames : public ::testing::TestWithParam<ModeRow> {};

TEST_P(FailureModeNames, ParseAndNameRoundTrip) {
    const ModeRow& row = GetParam();
    auto mode = parse_failure_mode(row.text);
    ASSERT_EQ(mode.has_value(), row.valid);
    if (!row.valid) return;
    EXPECT_EQ(mode->kind, row.kind);
    EXPECT_EQ(mode->status, row.status);
    EXPECT_EQ(mode->body, row.body);
    // The canonical name parses back to the same mode.
    EXPECT_EQ(parse_failure_mode(failure_mode_name(*mode)), mode);
}

using K = FailureMode::Kind;
using B = FailureMode::Body;
INSTANTIATE_TEST_SUITE_P(
    Table, FailureModeNames,
    ::testing::Values(
        ModeRow{"up", true, K::up, 200, B::json}, ModeRow{"down", true, K::down, 503, B::json},
        ModeRow{"drop", true, K::drop, 200, B::json}, ModeRow{"slow", true, K::slow, 200, B::json},
        ModeRow{"not_json", true, K::not_json, 200, B::html}, ModeRow{"empty", true, K::empty, 200, B::json},
        ModeRow{"unauthorized", true, K::status, 401, B::json}, ModeRow{"forbidden", true, K::status, 403, B::json},
        ModeRow{"http_403_json", true, K::status, 403, B::json},
        ModeRow{"http_500_html", true, K::status, 500, B::html},
        ModeRow{"http_500_empty", true, K::status, 500, B::none},
        ModeRow{"http_429_text", true, K::status, 429, B::text},
        // invalid rows
        ModeRow{"http_200_json", false, K::up, 0, B::json}, ModeRow{"http_600_json", false, K::up, 0, B::json},
        ModeRow{"http_500_xml", false, K::up, 0, B::json}, ModeRow{"http_5000_json", false, K::up, 0, B::json},
        ModeRow{"DOWN", false, K::up, 0, B::json}, ModeRow{"", false, K::up, 0, B::json}),
    [](const auto& row_info) {
        return testing::row_name(row_info.param.text.empty() ? "empty_text" : row_info.param.text) +
               (row_info.param.valid ? "_accepted" : "_refused");
    });

TEST(ControlPatch, AppliesEveryKeyOfAValidPatch) {
    Switches switches;
    auto error = apply_control(switches, {{"backend", "down"},
                                          {"chat", "unauthorized"},
                                          {"health", "stale"},
                                          {"turns", "fallback_debt"},
                                          {"tag", "v"},
                                          {"slow_ms", 250}});
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(switches.mode(Peer::backend).kind, FailureMode::Kind::down);
    EXPECT_EQ(switches.mode(Peer::chat).status, 401);
    EXPECT_EQ(switches.mode(Peer::auth).kind, FailureMode::Kind::up);
    EXPECT_EQ(switches.health, "stale");
    EXPECT_EQ(switches.turns, "fallback_debt");
    EXPECT_EQ(switches.tag, "v");
    EXPECT_EQ(switches.slow_ms, 250);
}

struct BadPatchRow {
    std::string name;
    nlohmann::json patch;
    std::string error;
};

class BadControlPatch : public ::testing::TestWithParam<BadPatchRow> {};

TEST_P(BadControlPatch, IsRefusedAndChangesNothing) {
    Switches switches;
    Switches before = switches;
    auto error = apply_control(switches, GetParam().patch);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, GetParam().error);
    EXPECT_EQ(to_json(switches), to_json(before));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadControlPatch,
    ::testing::Values(
        BadPatchRow{"unknown_key", {{"backend", "down"}, {"database", "down"}}, "control_unknown_key:database"},
        BadPatchRow{
            "bad_mode_after_good_one", {{"auth", "down"}, {"backend", "sideways"}}, "control_invalid_value:backend"},
        BadPatchRow{"mode_not_text", {{"chat", 401}}, "control_invalid_value:chat"},
        BadPatchRow{"unknown_health", {{"health", "fixture"}}, "control_invalid_value:health"},
        BadPatchRow{"negative_delay", {{"slow_ms", -1}}, "control_invalid_value:slow_ms"},
        BadPatchRow{"delay_not_integer", {{"slow_ms", "fast"}}, "control_invalid_value:slow_ms"},
        BadPatchRow{"not_an_object", nlohmann::json::array({"backend", "down"}), "control_body_must_be_object"}),
    [](const auto& row_info) { return row_info.param.name; });

TEST(ControlPatch, ResetRestoresTheStartUpValuesNotTheDefaults) {
    Switches initial;
    ASSERT_FALSE(apply_control(initial, {{"signup", "confirm"}}));
    SwitchBoard board(initial);
    ASSERT_FALSE(board.apply({{"signup", "session"}, {"backend", "drop"}}));
    EXPECT_EQ(board.current().signup, "session");
    board.reset();
    EXPECT_EQ(board.current().signup, "confirm");
    EXPECT_EQ(board.current().mode(Peer::backend).kind, FailureMode::Kind::up);
}

}  // namespace
}  // namespace solvane::standin
