// POSIX: libcurl and libzip are opened on first use, by the sonames the build names.
#include <mutex>
#include <vector>

#include "platform/posix/shared_library.hpp"
#include "updater/network_libraries.hpp"

namespace solvane::updater {
namespace {

using platform::posix::SharedLibrary;

// Opens `file` and fills a table through `bind_all`, which binds each of the table's functions
// and returns the outcomes; the first failure is the answer.
template <typename Table, typename BindAll>
Result<Table> load_table(const char* file, BindAll bind_all) {
    auto library = SharedLibrary::open(file);
    if (!library) return library.failure();
    Table table{};
    for (const Status& bound : bind_all(library.value(), table)) {
        if (!bound) return bound.failure();
    }
    return table;
}

Result<CurlFunctions> load_curl() {
    return load_table<CurlFunctions>(SOLVANE_CURL_LIBRARY, [](const SharedLibrary& lib, CurlFunctions& table) {
        return std::vector<Status>{
            lib.bind(table.global_init, "curl_global_init"),
            lib.bind(table.easy_init, "curl_easy_init"),
            lib.bind(table.easy_setopt, "curl_easy_setopt"),
            lib.bind(table.easy_perform, "curl_easy_perform"),
            lib.bind(table.easy_getinfo, "curl_easy_getinfo"),
            lib.bind(table.easy_cleanup, "curl_easy_cleanup"),
            lib.bind(table.easy_strerror, "curl_easy_strerror"),
            lib.bind(table.easy_unescape, "curl_easy_unescape"),
            lib.bind(table.slist_append, "curl_slist_append"),
            lib.bind(table.slist_free_all, "curl_slist_free_all"),
            lib.bind(table.url, "curl_url"),
            lib.bind(table.url_set, "curl_url_set"),
            lib.bind(table.url_get, "curl_url_get"),
            lib.bind(table.url_cleanup, "curl_url_cleanup"),
            lib.bind(table.free, "curl_free"),
        };
    });
}

Result<ZipFunctions> load_zip() {
    return load_table<ZipFunctions>(SOLVANE_ZIP_LIBRARY, [](const SharedLibrary& lib, ZipFunctions& table) {
        return std::vector<Status>{
            lib.bind(table.error_init, "zip_error_init"),
            lib.bind(table.error_fini, "zip_error_fini"),
            lib.bind(table.source_buffer_create, "zip_source_buffer_create"),
            lib.bind(table.source_free, "zip_source_free"),
            lib.bind(table.open_from_source, "zip_open_from_source"),
            lib.bind(table.discard, "zip_discard"),
            lib.bind(table.get_num_entries, "zip_get_num_entries"),
            lib.bind(table.stat_init, "zip_stat_init"),
            lib.bind(table.stat_index, "zip_stat_index"),
            lib.bind(table.fopen_index, "zip_fopen_index"),
            lib.bind(table.fread, "zip_fread"),
            lib.bind(table.fclose, "zip_fclose"),
        };
    });
}

template <typename Table>
Result<const Table*> loaded_once(Result<Table> (*load)(), const char* what) {
    static std::once_flag once;
    static Table table{};
    static std::string error;
    std::call_once(once, [&] {
        auto loaded = load();
        if (loaded) {
            table = loaded.value();
        } else {
            error = std::string("the ") + what + " could not be loaded: " + loaded.error();
        }
    });
    if (!error.empty()) return failure(error);
    return &table;
}

}  // namespace

Result<const CurlFunctions*> curl_functions() {
    return loaded_once(&load_curl, "network library");
}

Result<const ZipFunctions*> zip_functions() {
    return loaded_once(&load_zip, "archive library");
}

}  // namespace solvane::updater
