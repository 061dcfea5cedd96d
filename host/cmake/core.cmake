# The portable core of the host and its build-time generators, shared by the
# application build and the instrumented fuzz build.
set(SOLVANE_HOST_DIR ${CMAKE_CURRENT_LIST_DIR}/..)

# Build-time generator of the embedded asset table.
add_executable(asset_table_compiler ${SOLVANE_HOST_DIR}/tools/asset_table_compiler.cpp)
target_include_directories(asset_table_compiler PRIVATE ${SOLVANE_HOST_DIR}/src)
target_link_libraries(asset_table_compiler PRIVATE PkgConfig::BROTLI solvane_warnings)

# Writes `OUTPUT` with a table of every file below `INPUT_DIR` under the function `FUNCTION`.
function(solvane_asset_table OUTPUT INPUT_DIR FUNCTION)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_custom_command(
    OUTPUT ${OUTPUT}
    COMMAND asset_table_compiler ${INPUT_DIR} ${OUTPUT} ${FUNCTION}
    DEPENDS asset_table_compiler ${ARG_DEPENDS}
    COMMENT "Embedding ${INPUT_DIR}"
    VERBATIM)
endfunction()

# Build-time resolver of the permission manifest; its logic is a library the unit tests share.
add_library(solvane_manifest STATIC ${SOLVANE_HOST_DIR}/tools/permission_manifest.cpp)
target_include_directories(solvane_manifest PUBLIC ${SOLVANE_HOST_DIR}/src ${SOLVANE_HOST_DIR})
target_link_libraries(solvane_manifest PUBLIC nlohmann_json::nlohmann_json PRIVATE solvane_warnings)
add_executable(permission_manifest_compiler ${SOLVANE_HOST_DIR}/tools/permission_manifest_compiler.cpp)
target_link_libraries(permission_manifest_compiler PRIVATE solvane_manifest solvane_warnings)

set(SOLVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/host/generated)
file(MAKE_DIRECTORY ${SOLVANE_GENERATED_DIR})
set(SOLVANE_PERMISSIONS_DIR ${SOLVANE_HOST_DIR}/config/permissions)
add_custom_command(
  OUTPUT ${SOLVANE_GENERATED_DIR}/permission_table.cpp
  COMMAND permission_manifest_compiler ${SOLVANE_PERMISSIONS_DIR}/capability.json
          ${SOLVANE_PERMISSIONS_DIR}/permission_sets.json ${SOLVANE_GENERATED_DIR}/permission_table.cpp
  DEPENDS permission_manifest_compiler ${SOLVANE_PERMISSIONS_DIR}/capability.json
          ${SOLVANE_PERMISSIONS_DIR}/permission_sets.json
  COMMENT "Resolving the permission manifest"
  VERBATIM)

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# Errors as values (support/result.hpp, support/error_code.hpp): header-only, shared with the stand-in.
add_library(solvane_result INTERFACE)
target_include_directories(solvane_result INTERFACE ${SOLVANE_HOST_DIR}/src)

# Portable host logic: no toolkit header is reachable from these sources.
add_library(solvane_core STATIC
  ${SOLVANE_HOST_DIR}/src/support/bounded_json.cpp
  ${SOLVANE_HOST_DIR}/src/support/glob.cpp
  ${SOLVANE_HOST_DIR}/src/assets/embedded_table.cpp
  ${SOLVANE_HOST_DIR}/src/assets/asset_resolver.cpp
  ${SOLVANE_HOST_DIR}/src/assets/brotli_decode.cpp
  ${SOLVANE_HOST_DIR}/src/assets/content_type.cpp
  ${SOLVANE_HOST_DIR}/src/assets/page_policy.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/arguments.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/bridge_script.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/call.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/channel.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/command.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/errors.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/dispatcher.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/permission_set.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/plugin_registry.cpp
  ${SOLVANE_HOST_DIR}/src/bridge/resources.cpp
  ${SOLVANE_HOST_DIR}/src/platform/host_services.cpp
  ${SOLVANE_HOST_DIR}/src/plugins/core_plugins.cpp
  ${SOLVANE_HOST_DIR}/src/plugins/opener.cpp
  ${SOLVANE_HOST_DIR}/src/plugins/process.cpp
  ${SOLVANE_HOST_DIR}/src/plugins/updater.cpp
  ${SOLVANE_HOST_DIR}/src/updater/version.cpp
  ${SOLVANE_HOST_DIR}/src/updater/date_time.cpp
  ${SOLVANE_HOST_DIR}/src/updater/manifest.cpp
  ${SOLVANE_HOST_DIR}/src/updater/minisign.cpp
  ${SOLVANE_HOST_DIR}/src/updater/http_client.cpp
  ${SOLVANE_HOST_DIR}/src/updater/installer.cpp
  ${SOLVANE_HOST_DIR}/src/updater/hand_over.cpp
  ${SOLVANE_HOST_DIR}/src/updater/address.cpp
  ${SOLVANE_HOST_DIR}/src/updater/signed_release.cpp
  ${SOLVANE_HOST_DIR}/src/updater/failure_note.cpp
  ${SOLVANE_HOST_DIR}/src/updater/update_service.cpp
  ${SOLVANE_GENERATED_DIR}/permission_table.cpp)
# The installer's private file and its start, and the update service's worker threads: POSIX
# here; the Windows backend goes through the shell (an MSI through msiexec) and the system's
# thread call and provides the same functions.
if(NOT WIN32)
  target_sources(solvane_core PRIVATE
    ${SOLVANE_HOST_DIR}/src/platform/posix/background_thread.cpp
    ${SOLVANE_HOST_DIR}/src/platform/posix/shared_library.cpp
    ${SOLVANE_HOST_DIR}/src/updater/posix/private_file.cpp
    ${SOLVANE_HOST_DIR}/src/updater/posix/command_starter.cpp
    ${SOLVANE_HOST_DIR}/src/updater/posix/network_libraries.cpp)
else()
  target_sources(solvane_core PRIVATE ${SOLVANE_HOST_DIR}/src/updater/win/network_libraries.cpp)
endif()
target_include_directories(solvane_core PUBLIC ${SOLVANE_HOST_DIR}/src ${SOLVANE_HOST_DIR})
target_link_libraries(solvane_core
  PUBLIC PkgConfig::BROTLI PkgConfig::SODIUM nlohmann_json::nlohmann_json
  PRIVATE solvane_warnings)
# libcurl and libzip: the Windows build links its static copies; elsewhere only their headers
# are used here and the update service opens the libraries by these names on first use, so
# that neither they nor their TLS stack are loaded at every start.
if(WIN32)
  target_link_libraries(solvane_core PUBLIC PkgConfig::CURL PkgConfig::LIBZIP)
else()
  set(SOLVANE_CURL_LIBRARY "libcurl.so.4" CACHE STRING "File name the update service opens libcurl by")
  set(SOLVANE_ZIP_LIBRARY "libzip.so.4" CACHE STRING "File name the update service opens libzip by")
  target_include_directories(solvane_core PUBLIC ${CURL_INCLUDE_DIRS} ${LIBZIP_INCLUDE_DIRS})
  target_link_libraries(solvane_core PUBLIC ${CMAKE_DL_LIBS})
  set_source_files_properties(${SOLVANE_HOST_DIR}/src/updater/posix/network_libraries.cpp PROPERTIES
    COMPILE_DEFINITIONS "SOLVANE_CURL_LIBRARY=\"${SOLVANE_CURL_LIBRARY}\";SOLVANE_ZIP_LIBRARY=\"${SOLVANE_ZIP_LIBRARY}\"")
endif()

# The update service's settings are compiled once per executable, so the test build of the
# host can trust a test key and CA and start a recording launcher while the shipped program
# keeps the maker's values. Each executable links exactly one of these object libraries.
set(SOLVANE_UPDATER_ENDPOINT
  "https://raw.githubusercontent.com/solvane/solvane-desktop-shell/main/.solvane-updater/latest.json"
  CACHE STRING "Address of the update manifest")
# SOLVANE_UPDATER_PUBKEY, the maker's public key, is read and checked by the top-level
# CMakeLists.txt before anything else (host/cmake/update_key.cmake).
set(SOLVANE_UPDATER_BUNDLE_TYPE "msi" CACHE STRING "Installer kind of this build: msi or nsis")
set(SOLVANE_UPDATER_LAUNCHER "" CACHE STRING
  "Program that starts a downloaded installer where the Windows shell is not available; empty: no installs")

function(solvane_updater_settings NAME)
  cmake_parse_arguments(ARG "" "ENDPOINT;PUBKEY;LAUNCHER;CA_FILE" "" ${ARGN})
  add_library(${NAME} OBJECT ${SOLVANE_HOST_DIR}/src/plugins/updater_build_settings.cpp)
  target_compile_definitions(${NAME} PRIVATE
    SOLVANE_UPDATER_ENDPOINT="${ARG_ENDPOINT}"
    SOLVANE_UPDATER_PUBKEY="${ARG_PUBKEY}"
    SOLVANE_UPDATER_BUNDLE_TYPE="${SOLVANE_UPDATER_BUNDLE_TYPE}"
    SOLVANE_UPDATER_LAUNCHER="${ARG_LAUNCHER}"
    SOLVANE_UPDATER_EXTRA_CA_FILE="${ARG_CA_FILE}")
  target_link_libraries(${NAME} PRIVATE solvane_core solvane_warnings)
endfunction()

# Unit tests and fuzzers: nothing listens on this address, so no test reaches a network.
solvane_updater_settings(solvane_updater_settings_offline ENDPOINT "https://127.0.0.1:1/latest.json")

