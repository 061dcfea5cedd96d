// Windows: the build links its own static libcurl and libzip; the tables point at them.
#include "updater/network_libraries.hpp"

namespace solvane::updater {

Result<const CurlFunctions*> curl_functions() {
    static const CurlFunctions table{
        .global_init = &curl_global_init,
        .easy_init = &curl_easy_init,
        .easy_setopt = &curl_easy_setopt,
        .easy_perform = &curl_easy_perform,
        .easy_getinfo = &curl_easy_getinfo,
        .easy_cleanup = &curl_easy_cleanup,
        .easy_strerror = &curl_easy_strerror,
        .easy_unescape = &curl_easy_unescape,
        .slist_append = &curl_slist_append,
        .slist_free_all = &curl_slist_free_all,
        .url = &curl_url,
        .url_set = &curl_url_set,
        .url_get = &curl_url_get,
        .url_cleanup = &curl_url_cleanup,
        .free = &curl_free,
    };
    return &table;
}

Result<const ZipFunctions*> zip_functions() {
    static const ZipFunctions table{
        .error_init = &zip_error_init,
        .error_fini = &zip_error_fini,
        .source_buffer_create = &zip_source_buffer_create,
        .source_free = &zip_source_free,
        .open_from_source = &zip_open_from_source,
        .discard = &zip_discard,
        .get_num_entries = &zip_get_num_entries,
        .stat_init = &zip_stat_init,
        .stat_index = &zip_stat_index,
        .fopen_index = &zip_fopen_index,
        .fread = &zip_fread,
        .fclose = &zip_fclose,
    };
    return &table;
}

}  // namespace solvane::updater
