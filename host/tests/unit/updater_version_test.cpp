#include <gtest/gtest.h>

#include <compare>
#include <string>

#include "updater/date_time.hpp"
#include "updater/version.hpp"

namespace {

using solvane::updater::compare_versions;
using solvane::updater::format_rfc3339_utc;
using solvane::updater::parse_rfc3339;
using solvane::updater::parse_version;

struct OrderCase {
    const char* name;
    const char* lower;
    const char* higher;
};

class VersionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VersionOrder, LowerRanksBelowHigher) {
    const auto lower = parse_version(GetParam().lower);
    const auto higher = parse_version(GetParam().higher);
    ASSERT_TRUE(lower.ok()) << lower.error();
    ASSERT_TRUE(higher.ok()) << higher.error();
    EXPECT_EQ(compare_versions(lower.value(), higher.value()), std::strong_ordering::less);
    EXPECT_EQ(compare_versions(higher.value(), lower.value()), std::strong_ordering::greater);
}

// The precedence chain of semantic versioning, plus the cases the update check meets.
INSTANTIATE_TEST_SUITE_P(
    Updater, VersionOrder,
    ::testing::Values(OrderCase{"patch", "0.1.3", "0.1.4"}, OrderCase{"minor_beats_patch", "0.1.99", "0.2.0"},
                      OrderCase{"major_beats_minor", "0.99.0", "1.0.0"},
                      OrderCase{"numbers_not_text", "0.1.9", "0.1.10"},
                      OrderCase{"leading_v_is_ignored", "v0.1.3", "0.1.4"},
                      OrderCase{"pre_release_below_release", "0.1.4-rc.1", "0.1.4"},
                      OrderCase{"pre_release_above_older_release", "0.1.3", "0.1.4-alpha"},
                      OrderCase{"alpha_below_alpha_1", "1.0.0-alpha", "1.0.0-alpha.1"},
                      OrderCase{"number_below_word", "1.0.0-alpha.1", "1.0.0-alpha.beta"},
                      OrderCase{"words_in_ascii_order", "1.0.0-alpha.beta", "1.0.0-beta"},
                      OrderCase{"numeric_identifiers_by_value", "1.0.0-beta.2", "1.0.0-beta.11"},
                      OrderCase{"rc_above_beta", "1.0.0-beta.11", "1.0.0-rc.1"},
                      OrderCase{"huge_numbers", "18446744073709551614.0.0", "18446744073709551615.0.0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(VersionOrder, BuildMetadataAndTheLeadingVDoNotCount) {
    for (const auto& [a, b] : {std::pair{"0.1.3", "v0.1.3"}, std::pair{"0.1.3+build.7", "0.1.3"},
                               std::pair{"1.0.0-rc.1+a", "v1.0.0-rc.1+b"}}) {
        EXPECT_EQ(compare_versions(parse_version(a).value(), parse_version(b).value()), std::strong_ordering::equal)
            << a << " vs " << b;
    }
    EXPECT_EQ(parse_version("v1.2.3-rc.1+x.7").value().text(), "1.2.3-rc.1+x.7");
}

TEST(VersionParse, RefusesWhatIsNotASemanticVersion) {
    for (const char* bad : {"",
                            "v",
                            "1",
                            "1.2",
                            "1.2.3.4",
                            "01.2.3",
                            "1.02.3",
                            "1.2.03",
                            "1.2.3-",
                            "1.2.3-01",
                            "1.2.3-a..b",
                            "1.2.3+",
                            "1.2.3-a_b",
                            " 1.2.3",
                            "1.2.3 ",
                            "V1.2.3",
                            "vv1.2.3",
                            "-1.2.3",
                            "1.2.x",
                            "18446744073709551616.0.0",
                            "kipo1-v0.1.4"}) {
        const auto parsed = parse_version(bad);
        EXPECT_FALSE(parsed.ok()) << '"' << bad << '"';
        if (!parsed.ok()) {
            EXPECT_NE(parsed.error().find("invalid version"), std::string::npos);
        }
    }
}

TEST(PublicationDate, ReadsRfc3339InstantsAndWritesThemInUtc) {
    struct Case {
        const char* text;
        const char* utc;
    };
    const Case cases[] = {
        {"2026-06-09T18:00:00Z", "2026-06-09T18:00:00Z"},
        {"2026-06-09T12:00:00-06:00", "2026-06-09T18:00:00Z"},
        {"2026-06-10T02:30:00+08:30", "2026-06-09T18:00:00Z"},
        {"2026-06-09t18:00:00.250z", "2026-06-09T18:00:00.25Z"},
        {"2026-06-09 18:00:00.123456789Z", "2026-06-09T18:00:00.123456789Z"},
        {"2024-02-29T23:59:59+00:00", "2024-02-29T23:59:59Z"},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"},
        {"2026-01-01T00:30:00+01:00", "2025-12-31T23:30:00Z"},
        {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_rfc3339(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error();
        EXPECT_EQ(format_rfc3339_utc(parsed.value()), c.utc) << c.text;
    }
    for (const char* bad : {"", "2026-06-09", "2026-06-09T18:00:00", "2026-02-29T00:00:00Z", "2026-13-01T00:00:00Z",
                            "2026-06-31T00:00:00Z", "2026-06-09T24:00:00Z", "2026-06-09T18:60:00Z",
                            "2026-06-09T18:00:60Z", "2026-06-09T18:00:00.Z", "2026-06-09T18:00:00+0600",
                            "2026-06-09T18:00:00Z ", "9 June 2026", "0000-01-01T00:30:00+01:00",
                            "9999-12-31T23:30:00-01:00", "2026-6-9T18:00:00Z", "2026-06-09T18:00:00+24:00"}) {
        EXPECT_FALSE(parse_rfc3339(bad).ok()) << '"' << bad << '"';
    }
}

}  // namespace
