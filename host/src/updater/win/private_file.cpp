// Windows: the installer goes into a new folder with an unpredictable name below the user's
// temporary folder, whose access list already admits only that user (and the system); the
// file is created exclusively, so nothing planted beforehand is ever reused or run.
#include <windows.h>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/win/wide_text.hpp"
#include "updater/hand_over.hpp"

namespace solvane::updater {
namespace {

Error os_failure(const std::string& what) {
    return failure("could not " + what + ": " + platform::win::system_error_text(GetLastError()));
}

std::wstring random_name() {
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 17> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::wstring(hex.begin(), hex.end() - 1);
}

}  // namespace

Result<std::filesystem::path> write_private_installer(const Installer& installer,
                                                      const std::filesystem::path& temp_root) {
    if (sodium_init() < 0) return failure("the random number source could not be initialised");
    std::filesystem::path folder;
    for (int attempt = 0;; ++attempt) {
        folder = temp_root / (L"solvane-update-" + random_name());
        if (CreateDirectoryW(folder.c_str(), nullptr) != FALSE) break;
        if (GetLastError() != ERROR_ALREADY_EXISTS || attempt == 8) {
            return os_failure("create a private folder for the update");
        }
    }
    const auto extension = installer_extension(installer.kind);
    const std::filesystem::path file =
        folder / (L"installer-" + random_name() + std::wstring(extension.begin(), extension.end()));
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        auto error = os_failure("create the update file");
        RemoveDirectoryW(folder.c_str());
        return error;
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < installer.bytes.size()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(installer.bytes.size() - written, 1U << 30));
        DWORD done = 0;
        ok = WriteFile(handle, installer.bytes.data() + written, chunk, &done, nullptr) != FALSE && done > 0;
        written += done;
    }
    ok = ok && FlushFileBuffers(handle) != FALSE;
    auto error = ok ? Error{} : os_failure("write the update file");
    CloseHandle(handle);
    if (!ok) {
        DeleteFileW(file.c_str());
        RemoveDirectoryW(folder.c_str());
        return error;
    }
    return file;
}

void remove_private_installer(const std::filesystem::path& file) {
    DeleteFileW(file.c_str());
    RemoveDirectoryW(file.parent_path().c_str());
}

Result<std::filesystem::path> running_program() {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return os_failure("find the running program");
        if (length < program.size()) {
            program.resize(length);
            return std::filesystem::path(program);
        }
        program.resize(program.size() * 2);
    }
}

}  // namespace solvane::updater
