#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/user_folders.hpp"

namespace {

namespace win = solvane::platform::win;
namespace fs = std::filesystem;

constexpr const char* kIdentifier = "com.solvane.test-desktop-shell-p0";

TEST(UserFolders, ProgramFoldersAreTheIdentifierBelowTheSystemFolders) {
    for (auto which : {win::SystemFolder::RoamingAppData, win::SystemFolder::LocalAppData}) {
        auto base = win::system_folder(which);
        ASSERT_TRUE(base.ok()) << base.error();
        auto folder = win::program_folder(which, kIdentifier);
        ASSERT_TRUE(folder.ok()) << folder.error();
        EXPECT_EQ(folder.value().parent_path(), base.value());
        EXPECT_EQ(folder.value().filename(), fs::path(kIdentifier));
        EXPECT_TRUE(fs::is_directory(folder.value()));
    }
}

TEST(UserFolders, WebViewProfileLivesInLocalDataAndPersists) {
    auto first = win::web_view_profile_folder(kIdentifier);
    ASSERT_TRUE(first.ok()) << first.error();
    auto local = win::program_folder(win::SystemFolder::LocalAppData, kIdentifier);
    ASSERT_TRUE(local.ok());
    EXPECT_EQ(first.value().parent_path(), local.value());
    EXPECT_TRUE(fs::is_directory(first.value()));
    // A second start finds the same folder and what the first left in it.
    const auto marker = first.value() / "marker";
    { std::ofstream(marker) << "kept"; }
    auto second = win::web_view_profile_folder(kIdentifier);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value(), first.value());
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
}

TEST(UserFolders, NamedBaseFoldersForCommands) {
    const auto roaming = win::program_folder(win::SystemFolder::RoamingAppData, kIdentifier).value();
    const auto local = win::program_folder(win::SystemFolder::LocalAppData, kIdentifier).value();
    struct Row {
        const char* name;
        fs::path expected;
    };
    for (const auto& row : {Row{"appData", roaming}, Row{"appConfig", roaming}, Row{"appLocalData", local},
                            Row{"appCache", local}, Row{"home", win::system_folder(win::SystemFolder::Home).value()},
                            Row{"temp", win::system_folder(win::SystemFolder::Temp).value()}}) {
        auto named = win::named_base_folder(row.name, kIdentifier);
        ASSERT_TRUE(named.has_value()) << row.name;
        EXPECT_EQ(fs::path(std::u8string(named->begin(), named->end())), row.expected) << row.name;
    }
    EXPECT_FALSE(win::named_base_folder("desktop", kIdentifier).has_value());
    EXPECT_FALSE(win::named_base_folder("appData", "..").has_value());
}

TEST(UserFolders, IdentifiersThatCannotNameOneFolderAreRefused) {
    for (const char* good : {"com.solvane.desktop-shell-p0", "p0", "a_b.c-d"}) {
        EXPECT_TRUE(win::is_folder_safe_identifier(good)) << good;
    }
    for (const char* bad : {"", ".", "..", ".com.solvane", "com.solvane.", "com..solvane", "com/solvane",
                            "com\\solvane", "C:solvane", "com.solvane desktop", "com.sólvane"}) {
        EXPECT_FALSE(win::is_folder_safe_identifier(bad)) << bad;
        EXPECT_FALSE(win::program_folder(win::SystemFolder::LocalAppData, bad).ok()) << bad;
    }
}

}  // namespace
