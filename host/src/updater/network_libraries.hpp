// The network library (libcurl) and the archive library (libzip) of the update service, reached
// through tables of their functions. On Linux they are loaded on first use: linked in, they and
// the TLS stack they pull along would be mapped and relocated at every start, costing start-up
// time and several megabytes of memory in a program that looks for an update now and then. The
// Windows build links its own static copies and fills the tables from them.
#pragma once

#include <curl/curl.h>
#include <zip.h>

#include <string>

#include "support/result.hpp"

namespace solvane::updater {

struct CurlFunctions {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* handle);
    const char* (*easy_strerror)(CURLcode code);
    char* (*easy_unescape)(CURL* handle, const char* text, int length, int* out_length);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLU* (*url)();
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags);
    CURLUcode (*url_get)(CURLU* url, CURLUPart part, char** text, unsigned int flags);
    void (*url_cleanup)(CURLU* url);
    void (*free)(void* text);
};

struct ZipFunctions {
    void (*error_init)(zip_error_t* error);
    void (*error_fini)(zip_error_t* error);
    zip_source_t* (*source_buffer_create)(const void* data, zip_uint64_t length, int free_data, zip_error_t* error);
    void (*source_free)(zip_source_t* source);
    zip_t* (*open_from_source)(zip_source_t* source, int flags, zip_error_t* error);
    void (*discard)(zip_t* archive);
    zip_int64_t (*get_num_entries)(zip_t* archive, zip_flags_t flags);
    void (*stat_init)(zip_stat_t* stat);
    int (*stat_index)(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat);
    zip_file_t* (*fopen_index)(zip_t* archive, zip_uint64_t index, zip_flags_t flags);
    zip_int64_t (*fread)(zip_file_t* file, void* buffer, zip_uint64_t length);
    int (*fclose)(zip_file_t* file);
};

/**
 * The network library's functions, loaded on the first call (thread-safe); every later call
 * returns the same table, or the same failure when the library cannot be loaded.
 */
Result<const CurlFunctions*> curl_functions();

/** The archive library's functions, as `curl_functions`. */
Result<const ZipFunctions*> zip_functions();

}  // namespace solvane::updater
