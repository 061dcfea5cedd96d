/*
 * Checks which issues validate_turn reports for a turn, and how the text helpers judge length,
 * time and UUIDs. The turn tests start from one valid desktop turn and alter a fresh copy, so a
 * reported issue can be traced to that change. Accepted variants must give an empty list, while
 * the table of malformed turns pairs each change with the exact issues expected. The helpers are
 * tested directly at the end, on edge cases such as surrogate pairs and leap days.
 */
#include <gtest/gtest.h>

#include "test_support.hpp"
#include "turn_validation.hpp"

namespace solvane::standin {
namespace {

using nlohmann::json;

// The turn the console builds for a desktop message.
json desktop_turn() {
    // This baseline has to stay fully valid: a fault here would add an issue to nearly every table
    // row and fail them all. The nulls in scope, source_health and device are deliberate, as they
    // show that these fields accept null.
    return json::parse(R"({
      "id": "0b6c1d9e-4c1b-4b8e-9a59-1b0f3f0c6a11",
      "tenant_id": "11111111-1111-4111-8111-111111110001",
      "actor_id": "11111111-1111-4111-8111-111111110003",
      "actor_kind": "human",
      "thread_id": "44444444-4444-4444-8444-444444440006",
      "message_id": "6f1f6a43-7b1e-4d0e-8f62-45c2d9d5b0aa",
      "scope": {"level": "area", "area_id": "11111111-1111-4111-8111-111111110002", "team_id": null, "person_id": null},
      "channel": "desktop",
      "content": "Revisa el check-in de hoy",
      "source_health": {"state": "manual", "as_of": "2026-06-09T18:00:00.000Z", "freshness_seconds": null, "connection_id": null},
      "device": null,
      "risk_class": "R1",
      "idempotency_key": "11111111-1111-4111-8111-111111110001:desktop:0b6c1d9e-4c1b-4b8e-9a59-1b0f3f0c6a11",
      "created_at": "2026-06-09T18:00:00.000Z"
    })");
}

// Both source_health objects leave out freshness_seconds and connection_id, so the accepted mobile
// turn also shows that those two may be absent rather than null.
json mobile_device() {
    return json::parse(R"({
      "tenant_id": "11111111-1111-4111-8111-111111110001",
      "actor_id": "11111111-1111-4111-8111-111111110003",
      "device_id": "android-01",
      "client_generated_at": "2026-06-08T08:00:00Z",
      "source_health": {"state": "live", "as_of": "2026-06-08T08:00:00Z"},
      "sync_state": "synced",
      "reported_location": {"lat": 19.4, "lng": -99.1, "captured_at": "2026-06-08T08:00:00Z",
                            "source_health": {"state": "live", "as_of": "2026-06-08T08:00:00Z"}}
    })");
}

TEST(TurnValidation, AcceptsTheConsolesDesktopTurnAndItsVariants) {
    EXPECT_TRUE(validate_turn(desktop_turn()).empty());

    // Empty text is valid content; the table below shows that null content is not, and is reported
    // as "Required" just like a missing field.
    json empty_content = desktop_turn();
    empty_content["content"] = "";
    EXPECT_TRUE(validate_turn(empty_content).empty());

    json lean = desktop_turn();  // optional fields absent, unknown fields ignored
    lean.erase("device");
    lean.erase("idempotency_key");
    lean["scope"].erase("area_id");
    lean["extra"] = "ignored";
    EXPECT_TRUE(validate_turn(lean).empty());

    json mobile = desktop_turn();
    mobile["channel"] = "mobile";
    mobile["device"] = mobile_device();
    EXPECT_TRUE(validate_turn(mobile).empty());
}

// A row's change edits the turn in place, and issues lists the expected path and message pairs.
// Paths join nested keys with dots, as in "scope.level", and are empty when the turn itself is not
// an object.
struct TurnRow {
    std::string name;
    std::function<void(json&)> change;
    std::vector<FieldIssue> issues;
};

class MalformedTurn : public ::testing::TestWithParam<TurnRow> {};

TEST_P(MalformedTurn, NamesEveryFaultyField) {
    json turn = desktop_turn();
    GetParam().change(turn);
    // Vector equality compares size, order and both texts, so an extra, missing or reworded issue
    // fails the row.
    EXPECT_EQ(validate_turn(turn), GetParam().issues);
}

const char* const kMobileRule = "A mobile turn must carry device metadata (channel=mobile requires device).";
// Shared by a date that does not exist (30 February) and a time with no zone: both give this one
// message.
const char* const kBadTime = "Invalid timestamp: expected an ISO 8601 UTC time such as 2026-06-08T08:00:00.000Z";

// The last argument turns each row's name into the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTurn,
    ::testing::Values(
        TurnRow{"missing_id", [](json& turn) { turn.erase("id"); }, {{"id", "Required"}}},
        TurnRow{"tenant_not_uuid", [](json& turn) { turn["tenant_id"] = "orlind"; }, {{"tenant_id", "Invalid UUID"}}},
        TurnRow{"actor_kind_outside_enum",
                [](json& turn) { turn["actor_kind"] = "robot"; },
                {{"actor_kind", "Invalid option"}}},
        TurnRow{"channel_upper_case", [](json& turn) { turn["channel"] = "DESKTOP"; }, {{"channel", "Invalid option"}}},
        TurnRow{"content_null", [](json& turn) { turn["content"] = nullptr; }, {{"content", "Required"}}},
        TurnRow{"content_number", [](json& turn) { turn["content"] = 5; }, {{"content", "Expected text"}}},
        TurnRow{"scope_level_unknown",
                [](json& turn) { turn["scope"]["level"] = "region"; },
                {{"scope.level", "Invalid option"}}},
        TurnRow{"scope_area_not_uuid",
                [](json& turn) { turn["scope"]["area_id"] = "area-1"; },
                {{"scope.area_id", "Invalid UUID"}}},
        TurnRow{"scope_a_list", [](json& turn) { turn["scope"] = json::array(); }, {{"scope", "Expected object"}}},
        TurnRow{"health_state_fixture",
                [](json& turn) { turn["source_health"]["state"] = "fixture"; },
                {{"source_health.state", "Invalid option"}}},
        TurnRow{"health_as_of_impossible_date",
                [](json& turn) { turn["source_health"]["as_of"] = "2026-02-30T10:00:00Z"; },
                {{"source_health.as_of", kBadTime}}},
        TurnRow{"freshness_negative",
                [](json& turn) { turn["source_health"]["freshness_seconds"] = -1; },
                {{"source_health.freshness_seconds", "Too small"}}},
        TurnRow{"created_at_without_zone",
                [](json& turn) { turn["created_at"] = "2026-06-09T18:00:00"; },
                {{"created_at", kBadTime}}},
        TurnRow{
            "risk_class_unknown", [](json& turn) { turn["risk_class"] = "R9"; }, {{"risk_class", "Invalid option"}}},
        TurnRow{"mobile_without_device", [](json& turn) { turn["channel"] = "mobile"; }, {{"device", kMobileRule}}},
        TurnRow{"mobile_device_with_empty_id_still_passes_the_rule",
                [](json& turn) {
                    turn["channel"] = "mobile";
                    turn["device"] = mobile_device();
                    // The device is present, so the mobile rule is met and only the empty id is
                    // reported.
                    turn["device"]["device_id"] = "";
                },
                {{"device.device_id", "Too short"}}},
        TurnRow{"device_sync_state_unknown",
                [](json& turn) {
                    // The channel is still desktop here, which shows that a device is checked
                    // whenever it is given, not just on mobile turns.
                    turn["device"] = mobile_device();
                    turn["device"]["sync_state"] = "later";
                },
                {{"device.sync_state", "Invalid option"}}},
        TurnRow{"device_latitude_out_of_range",
                [](json& turn) {
                    turn["device"] = mobile_device();
                    // Latitude ends at 90, so 91 is just outside; the path runs through two nested
                    // objects to reach it.
                    turn["device"]["reported_location"]["lat"] = 91;
                },
                {{"device.reported_location.lat", "Too big"}}},
        // A structural fault keeps the record rule from running.
        TurnRow{"mobile_without_device_and_bad_risk",
                [](json& turn) {
                    turn["channel"] = "mobile";
                    // A number where an option is expected gives "Invalid option", the same text
                    // as an unknown string. The absent device goes unreported, so the list holds
                    // one issue, not two.
                    turn["risk_class"] = 1;
                },
                {{"risk_class", "Invalid option"}}},
        TurnRow{"not_an_object", [](json& turn) { turn = json::array({1}); }, {{"", "Expected object"}}}),
    [](const auto& row_info) { return row_info.param.name; });

TEST(TextMeasures, CountUtf16UnitsAndRealDates) {
    EXPECT_EQ(utf16_length("abc"), 3u);
    // The ñ takes two bytes in UTF-8 but one UTF-16 unit, so the result is 5 where a byte count
    // would give 6.
    EXPECT_EQ(utf16_length("señal"), 5u);
    EXPECT_EQ(utf16_length("\xF0\x9F\x98\x80"), 2u);  // one emoji: a surrogate pair
    // 2028 is a leap year, so 29 February exists; 2026 is not, so the same day is refused below.
    EXPECT_TRUE(is_timestamp("2028-02-29T23:59:59.123Z"));
    EXPECT_FALSE(is_timestamp("2026-02-29T10:00Z"));
    // Hours run from 00 to 23, so midnight written as 24:00 is refused.
    EXPECT_FALSE(is_timestamp("2026-06-09T24:00:00Z"));
    // Upper-case hex digits are accepted. The next value is refused because its last group has 11
    // digits instead of 12.
    EXPECT_TRUE(is_uuid("E7D20000-0000-4000-8000-000000000001"));
    EXPECT_FALSE(is_uuid("e7d20000-0000-4000-8000-00000000000"));
}

}  // namespace
}  // namespace solvane::standin
