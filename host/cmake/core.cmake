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

# Portable host logic: no toolkit header is reachable from these sources.
add_library(solvane_core STATIC
  ${SOLVANE_HOST_DIR}/src/support/glob.cpp
  ${SOLVANE_HOST_DIR}/src/assets/embedded_table.cpp
  ${SOLVANE_HOST_DIR}/src/assets/asset_resolver.cpp
  ${SOLVANE_HOST_DIR}/src/assets/brotli_decode.cpp
  ${SOLVANE_HOST_DIR}/src/assets/content_type.cpp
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
  ${SOLVANE_HOST_DIR}/src/lib/app_context.cpp
  ${SOLVANE_HOST_DIR}/src/lib/session_secret_commands.cpp
  ${SOLVANE_GENERATED_DIR}/permission_table.cpp)
target_include_directories(solvane_core PUBLIC ${SOLVANE_HOST_DIR}/src ${SOLVANE_HOST_DIR})
target_link_libraries(solvane_core
  PUBLIC PkgConfig::BROTLI PkgConfig::SODIUM nlohmann_json::nlohmann_json
  PRIVATE solvane_warnings)

