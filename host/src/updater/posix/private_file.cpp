// POSIX: the private folder and file come from mkdtemp/mkstemps, so no other user can
// predict, replace or read the installer between writing and starting it.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "updater/hand_over.hpp"

namespace solvane::updater {
namespace {

Error os_failure(const std::string& what, int error) {
    return failure("could not " + what + ": " + std::generic_category().message(error));
}

}  // namespace

Result<std::filesystem::path> write_private_installer(const Installer& installer,
                                                      const std::filesystem::path& temp_root) {
    std::string folder = (temp_root / "solvane-update-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return os_failure("create a private folder for the update", errno);

    const auto extension = installer_extension(installer.kind);
    std::string file = folder + "/installer-XXXXXX" + std::string(extension);
    const int fd = mkstemps(file.data(), static_cast<int>(extension.size()));
    if (fd < 0) {
        const int error = errno;
        rmdir(folder.c_str());
        return os_failure("create the update file", error);
    }
    auto abandon = [&](const std::string& what, int error) {
        close(fd);
        unlink(file.c_str());
        rmdir(folder.c_str());
        return os_failure(what, error);
    };
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0) return abandon("protect the update file", errno);
    std::size_t written = 0;
    while (written < installer.bytes.size()) {
        const ssize_t n = write(fd, installer.bytes.data() + written, installer.bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon("write the update file", n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return abandon("write the update file", errno);
    if (close(fd) != 0) {
        const int error = errno;
        unlink(file.c_str());
        rmdir(folder.c_str());
        return os_failure("write the update file", error);
    }
    return std::filesystem::path(file);
}

void remove_private_installer(const std::filesystem::path& file) {
    unlink(file.c_str());
    rmdir(file.parent_path().c_str());
}

Result<std::filesystem::path> running_program() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return failure("could not find the running program: " + error.message());
    return path;
}

}  // namespace solvane::updater
