#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "updater/hand_over.hpp"

namespace {

namespace fs = std::filesystem;
using namespace solvane::updater;

const Installer kMsi{InstallerKind::Msi, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0x42}};

unsigned mode_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777U;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records the order of the hand-over's steps.
class RecordingStarter final : public InstallerStarter {
public:
    explicit RecordingStarter(std::vector<std::string>& steps) : steps_(steps) {}
    [[nodiscard]] solvane::Status ready() const override { return solvane::success(); }
    solvane::Status start(const InstallerLaunch& launch) override {
        steps_.push_back("start");
        launches.push_back(launch);
        // What the installer would find when it starts.
        modes.push_back(mode_of(launch.installer));
        folder_modes.push_back(mode_of(launch.installer.parent_path()));
        contents.push_back(read_text(launch.installer));
        return solvane::success();
    }
    std::vector<InstallerLaunch> launches;
    std::vector<unsigned> modes, folder_modes;
    std::vector<std::string> contents;

private:
    std::vector<std::string>& steps_;
};

class HandOver : public ::testing::Test {
protected:
    HandOver() {
        std::string folder = (fs::temp_directory_path() / "solvane-handover-test-XXXXXX").string();
        EXPECT_NE(mkdtemp(folder.data()), nullptr);
        root = folder;
    }
    ~HandOver() override { fs::remove_all(root); }

    // The run "ends" at once here: the last step runs inside the hand-over, and its outcome is
    // recorded as the program's exit status.
    HandOverSteps steps_with(InstallerStarter& starter) {
        return HandOverSteps{.temp_root = root,
                             .relaunch = "/opt/solvane/solvane-desktop-shell",
                             .before_exit = [this] { steps.push_back("before_exit"); },
                             .starter = std::shared_ptr<InstallerStarter>(std::shared_ptr<void>(), &starter),
                             .end_run_then =
                                 [this](const StartStep& start) {
                                     steps.push_back("end run");
                                     steps.push_back(start().ok() ? "exit 0" : "exit 101");
                                     return solvane::success();
                                 }};
    }

    [[nodiscard]] bool root_is_empty() const { return fs::is_empty(root); }

    fs::path root;
    std::vector<std::string> steps;
};

TEST_F(HandOver, WritesAPrivateFileRunsTheHookEndsTheRunThenStartsTheInstaller) {
    RecordingStarter starter(steps);
    ASSERT_TRUE(hand_over(kMsi, steps_with(starter)).ok());
    EXPECT_EQ(steps, (std::vector<std::string>{"before_exit", "end run", "start", "exit 0"}));
    ASSERT_EQ(starter.launches.size(), 1U);
    const auto& launch = starter.launches[0];
    EXPECT_EQ(launch.kind, InstallerKind::Msi);
    EXPECT_EQ(launch.relaunch, "/opt/solvane/solvane-desktop-shell");
    EXPECT_EQ(launch.installer.extension(), ".msi");
    EXPECT_EQ(launch.installer.parent_path().parent_path(), root);
    EXPECT_EQ(starter.modes[0], 0600U);
    EXPECT_EQ(starter.folder_modes[0], 0700U);
    EXPECT_EQ(starter.contents[0], std::string(kMsi.bytes.begin(), kMsi.bytes.end()));
}

TEST_F(HandOver, EachInstallerGetsItsOwnFreshFolder) {
    const auto first = write_private_installer(kMsi, root);
    const auto second = write_private_installer(Installer{InstallerKind::Executable, {'M', 'Z'}}, root);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.value().parent_path(), second.value().parent_path());
    EXPECT_EQ(second.value().extension(), ".exe");
    remove_private_installer(first.value());
    remove_private_installer(second.value());
    EXPECT_TRUE(root_is_empty());
}

TEST_F(HandOver, ABuildWithoutLauncherWritesAndRunsNothing) {
    CommandStarter starter("");
    const auto outcome = hand_over(kMsi, steps_with(starter));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), "this build of the program cannot install updates");
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(root_is_empty());
}

TEST_F(HandOver, ALauncherThatCannotStartLeavesNoFileAndEndsWithAFailure) {
    CommandStarter starter((root / "no-such-launcher").string());
    auto steps_here = steps_with(starter);
    std::string start_error;
    steps_here.end_run_then = [&](const StartStep& start) {
        auto started = start();
        start_error = started.ok() ? "" : started.error();
        return solvane::success();
    };
    ASSERT_TRUE(hand_over(kMsi, steps_here).ok());
    EXPECT_NE(start_error.find("could not start the installer"), std::string::npos) << start_error;
    EXPECT_TRUE(root_is_empty());
}

TEST_F(HandOver, ARunThatCannotEndLeavesNoFileAndStartsNothing) {
    RecordingStarter starter(steps);
    auto steps_here = steps_with(starter);
    steps_here.end_run_then = [](const StartStep&) { return solvane::failure("the window is already closing"); };
    const auto outcome = hand_over(kMsi, steps_here);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), "the window is already closing");
    EXPECT_EQ(steps, (std::vector<std::string>{"before_exit"}));
    EXPECT_TRUE(root_is_empty());
}

TEST_F(HandOver, AnUnwritableTempFolderFailsBeforeAnythingRuns) {
    RecordingStarter starter(steps);
    auto unwritable = steps_with(starter);
    unwritable.temp_root = root / "missing" / "deeper";
    EXPECT_FALSE(hand_over(kMsi, unwritable).ok());
    EXPECT_TRUE(steps.empty());
}

TEST_F(HandOver, TheLauncherCommandReceivesThePassiveRequestAndThePrivateFile) {
    const fs::path record = root / "launch-record.txt";
    ASSERT_EQ(setenv("SOLVANE_LAUNCH_RECORD", record.c_str(), 1), 0);
    CommandStarter starter(SOLVANE_TEST_LAUNCHER);
    ASSERT_TRUE(hand_over(kMsi, steps_with(starter)).ok());
    unsetenv("SOLVANE_LAUNCH_RECORD");
    EXPECT_EQ(steps, (std::vector<std::string>{"before_exit", "end run", "exit 0"}));

    // The launcher runs on its own; wait for its record (written whole, by rename).
    for (int i = 0; i < 200 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(record));
    const std::string text = read_text(record);
    fs::path installer;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".msi") installer = entry.path();
    }
    ASSERT_FALSE(installer.empty());
    EXPECT_EQ(text, "arg=--kind\narg=msi\narg=--passive\narg=--relaunch\narg=/opt/solvane/solvane-desktop-shell\narg=" +
                        installer.string() + "\nmode=600\nsize=9\nfolder_mode=700\nhead=" + "\xD0\xCF" + "\n");
}

}  // namespace
