#include "updater/installer.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "updater/network_libraries.hpp"

namespace solvane::updater {
namespace {

constexpr std::array<std::uint8_t, 8> kCompoundFile{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::array<std::uint8_t, 2> kExecutable{'M', 'Z'};
constexpr std::array<std::uint8_t, 4> kZip{'P', 'K', 0x03, 0x04};

template <std::size_t N>
bool starts_with(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& magic) {
    return bytes.size() >= N && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::optional<InstallerKind> kind_of(std::span<const std::uint8_t> bytes) {
    if (starts_with(bytes, kCompoundFile)) return InstallerKind::Msi;
    if (starts_with(bytes, kExecutable)) return InstallerKind::Executable;
    return std::nullopt;
}

struct ZipCloser {
    const ZipFunctions* zip;
    void operator()(zip_t* archive) const { zip->discard(archive); }
    void operator()(zip_file_t* file) const { zip->fclose(file); }
};

Result<std::optional<Installer>> unpack_entry(const ZipFunctions& zip, zip_t* archive, zip_uint64_t index,
                                              std::uint64_t limit) {
    zip_stat_t stat;
    zip.stat_init(&stat);
    if (zip.stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return failure("the update archive is damaged");
    }
    if (stat.name != nullptr && std::string_view(stat.name).ends_with('/')) return std::optional<Installer>{};
    if (stat.size > limit) return failure("the update archive holds an entry larger than allowed");
    std::unique_ptr<zip_file_t, ZipCloser> file(zip.fopen_index(archive, index, 0), {&zip});
    if (!file) return failure("the update archive is damaged");
    std::vector<std::uint8_t> content(static_cast<std::size_t>(stat.size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const zip_int64_t read = zip.fread(file.get(), content.data() + filled, content.size() - filled);
        if (read <= 0) return failure("the update archive is damaged");
        filled += static_cast<std::size_t>(read);
    }
    const auto kind = kind_of(content);
    if (!kind) return std::optional<Installer>{};
    return std::optional<Installer>(Installer{*kind, std::move(content)});
}

Result<Installer> unpack_zip(std::span<const std::uint8_t> bytes, std::uint64_t limit) {
    auto loaded = zip_functions();
    if (!loaded) return loaded.failure();
    const ZipFunctions& zip = *loaded.value();
    zip_error_t error;
    zip.error_init(&error);
    zip_source_t* source = zip.source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip.error_fini(&error);
        return failure("the update archive could not be read");
    }
    std::unique_ptr<zip_t, ZipCloser> archive(zip.open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error), {&zip});
    zip.error_fini(&error);
    if (!archive) {
        zip.source_free(source);
        return failure("the update archive is not a valid zip archive");
    }
    const zip_int64_t count = zip.get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto entry = unpack_entry(zip, archive.get(), static_cast<zip_uint64_t>(i), limit);
        if (!entry) return entry.failure();
        if (entry.value()) return std::move(*entry.value());
    }
    return failure("the update archive holds no installer");
}

}  // namespace

std::string_view installer_extension(InstallerKind kind) {
    return kind == InstallerKind::Msi ? ".msi" : ".exe";
}

Result<Installer> recognise_installer(std::span<const std::uint8_t> bytes, std::uint64_t max_unpacked_bytes) {
    if (const auto kind = kind_of(bytes)) return Installer{*kind, {bytes.begin(), bytes.end()}};
    if (starts_with(bytes, kZip)) return unpack_zip(bytes, max_unpacked_bytes);
    return failure("the update is not an installer: neither an MSI package, an executable nor a zip archive");
}

}  // namespace solvane::updater
