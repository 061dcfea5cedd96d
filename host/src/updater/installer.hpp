// Recognises a downloaded installer from its first bytes: an MSI package (compound-file
// signature), an executable ("MZ"), or a zip archive holding one of them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "support/result.hpp"

namespace solvane::updater {

enum class InstallerKind { Msi, Executable };

struct Installer {
    InstallerKind kind = InstallerKind::Executable;
    std::vector<std::uint8_t> bytes;
};

// File name ending for the kind: ".msi" or ".exe".
std::string_view installer_extension(InstallerKind kind);

// A zip archive is searched entry by entry; the first MSI or executable is unpacked.
// Entries larger than `max_unpacked_bytes` are refused rather than unpacked.
Result<Installer> recognise_installer(std::span<const std::uint8_t> bytes,
                                      std::uint64_t max_unpacked_bytes = 1ULL << 30);

}  // namespace solvane::updater
