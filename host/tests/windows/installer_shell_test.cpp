#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/win/installer_shell.hpp"

namespace {

namespace win = solvane::platform::win;
namespace fs = std::filesystem;

const fs::path kSystem = L"C:\\Windows\\system32";
const fs::path kInstaller = L"C:\\Users\\Ana María\\AppData\\Local\\Temp\\solvane-update-1\\installer.msi";
const fs::path kProgram = L"C:\\Program Files\\Solvane\\solvane-desktop-shell.exe";

TEST(InstallerShell, MsiPackagesGoThroughTheSystemsMsiexecPassively) {
    auto command = win::installer_command(win::InstallerPackage::Msi, kInstaller, kProgram, kSystem);
    ASSERT_TRUE(command.ok()) << command.error();
    EXPECT_EQ(command.value().program, kSystem / L"msiexec.exe");
    EXPECT_EQ(command.value().parameters,
              L"/i \"" + kInstaller.native() + L"\" /passive /norestart RELAUNCH=\"" + kProgram.native() + L"\"");
}

TEST(InstallerShell, ExecutableInstallersAreStartedThemselves) {
    const fs::path setup = L"C:\\Temp\\solvane-update-1\\installer.exe";
    auto command = win::installer_command(win::InstallerPackage::Executable, setup, kProgram, kSystem);
    ASSERT_TRUE(command.ok()) << command.error();
    EXPECT_EQ(command.value().program, setup);
    EXPECT_EQ(command.value().parameters, L"/PASSIVE /RELAUNCH=\"" + kProgram.native() + L"\"");
}

TEST(InstallerShell, PathsThatCannotBeQuotedSafelyAreRefused) {
    struct Row {
        fs::path installer;
        fs::path program;
        fs::path system;
    };
    for (const auto& row : {
             Row{L"installer.msi", kProgram, kSystem},              // relative installer
             Row{kInstaller, L"solvane.exe", kSystem},              // relative program
             Row{L"C:\\Temp\\update\\", kProgram, kSystem},         // a folder: its backslash would escape the quote
             Row{L"C:\\Temp\\a\" /qn \"b.msi", kProgram, kSystem},  // a quote would end the argument
             Row{L"C:\\Temp\\a\r\nb.msi", kProgram, kSystem},       // line break
             Row{kInstaller, kProgram, L""},                        // no system folder for msiexec
             Row{kInstaller, kProgram, L"system32"},                // msiexec through a relative folder
         }) {
        EXPECT_FALSE(win::installer_command(win::InstallerPackage::Msi, row.installer, row.program, row.system).ok())
            << row.installer.string() << " | " << row.program.string() << " | " << row.system.string();
    }
}

TEST(InstallerShell, SystemDirectoryHoldsMsiexec) {
    auto system = win::system_directory();
    ASSERT_TRUE(system.ok()) << system.error();
    EXPECT_TRUE(system.value().is_absolute());
    EXPECT_TRUE(fs::exists(system.value() / L"msiexec.exe"));
}

class ShellStart : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test, with a space in its name as user folders often have.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = fs::temp_directory_path() / fs::path("solvane shell " + test);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(ShellStart, StartsTheInstallerWithThePassiveArgumentsAndDoesNotWait) {
    const fs::path installer = folder_ / L"installer-Ab3.exe";
    fs::copy_file(SOLVANE_INSTALLER_RECORDER, installer);
    auto command = win::installer_command(win::InstallerPackage::Executable, installer, kProgram, L"C:\\Windows");
    ASSERT_TRUE(command.ok()) << command.error();
    auto started = win::start_through_shell(command.value());
    ASSERT_TRUE(started.ok()) << started.error();

    fs::path record = installer;
    record += L".args";
    for (int waited = 0; waited < 300 && !fs::exists(record); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(fs::exists(record)) << "the installer never ran";
    std::ifstream in(record, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::wstring arguments(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    EXPECT_EQ(arguments, L"/PASSIVE /RELAUNCH=\"" + kProgram.native() + L"\"");
}

TEST_F(ShellStart, AMissingInstallerFailsWithoutADialog) {
    auto command =
        win::installer_command(win::InstallerPackage::Executable, folder_ / L"missing.exe", kProgram, L"C:\\Windows");
    ASSERT_TRUE(command.ok());
    auto started = win::start_through_shell(command.value());
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().find("could not start the installer"), std::string::npos) << started.error();
}

}  // namespace
