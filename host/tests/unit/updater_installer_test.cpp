#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/utf8_path.hpp"
#include "updater/installer.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
using solvane::updater::InstallerKind;
using solvane::updater::recognise_installer;

const Bytes kMsi{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0x00, 0x01, 0x02};
const Bytes kExe{'M', 'Z', 0x90, 0x00, 0x03};
const Bytes kText{'h', 'e', 'l', 'l', 'o'};

// A zip archive with the given entries, built with libzip through a temporary file.
Bytes zip_of(const std::vector<std::pair<std::string, Bytes>>& entries) {
    // Unique per process and call, so test processes running side by side never share a file.
    static const auto process_tag = std::random_device{}();
    static int made = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("solvane-zip-" + std::to_string(process_tag) + "-" + std::to_string(++made) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(solvane::utf8_of(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    Bytes bytes;
    {
        // Closed before the removal: Windows does not delete a file that is still open.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code removed;
    std::filesystem::remove(path, removed);
    EXPECT_FALSE(removed) << removed.message();
    return bytes;
}

struct RecognitionCase {
    const char* name;
    Bytes bytes;
    std::optional<InstallerKind> kind;  // none: refused
    Bytes installer;                    // what is handed over
};

class InstallerRecognition : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(InstallerRecognition, KnowsTheKindFromTheFirstBytes) {
    const auto& c = GetParam();
    const auto recognised = recognise_installer(c.bytes);
    if (!c.kind) {
        EXPECT_FALSE(recognised.ok());
        return;
    }
    ASSERT_TRUE(recognised.ok()) << recognised.error();
    EXPECT_EQ(recognised.value().kind, *c.kind);
    EXPECT_EQ(recognised.value().bytes, c.installer);
}

INSTANTIATE_TEST_SUITE_P(
    Updater, InstallerRecognition,
    ::testing::Values(RecognitionCase{"msi_package", kMsi, InstallerKind::Msi, kMsi},
                      RecognitionCase{"executable", kExe, InstallerKind::Executable, kExe},
                      RecognitionCase{"zip_with_msi", zip_of({{"setup.msi", kMsi}}), InstallerKind::Msi, kMsi},
                      RecognitionCase{"zip_with_executable_after_other_files",
                                      zip_of({{"docs/", {}}, {"README.txt", kText}, {"setup.exe", kExe}}),
                                      InstallerKind::Executable, kExe},
                      RecognitionCase{"zip_entry_named_by_content_not_by_name",
                                      zip_of({{"setup.msi", kText}, {"data.bin", kMsi}}), InstallerKind::Msi, kMsi},
                      RecognitionCase{"zip_entry_path_is_never_used", zip_of({{"../../evil/setup.exe", kExe}}),
                                      InstallerKind::Executable, kExe},
                      RecognitionCase{"zip_with_none", zip_of({{"README.txt", kText}}), std::nullopt, {}},
                      RecognitionCase{"empty_zip", zip_of({}), std::nullopt, {}},
                      RecognitionCase{"empty_file", {}, std::nullopt, {}},
                      RecognitionCase{"one_byte_of_mz", {'M'}, std::nullopt, {}},
                      RecognitionCase{"truncated_msi_signature", {0xD0, 0xCF, 0x11, 0xE0}, std::nullopt, {}},
                      RecognitionCase{"plain_text", kText, std::nullopt, {}},
                      RecognitionCase{"damaged_zip", {'P', 'K', 0x03, 0x04, 0x00, 0x00, 0x01}, std::nullopt, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(InstallerRecognition, AZipEntryAboveTheLimitIsRefusedNotUnpacked) {
    Bytes large = kExe;
    large.resize(4096, 0);
    const auto archive = zip_of({{"setup.exe", large}});
    EXPECT_TRUE(recognise_installer(archive, 4096).ok());
    const auto refused = recognise_installer(archive, 4095);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("larger than allowed"), std::string::npos);
}

}  // namespace
