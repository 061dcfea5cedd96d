// Build-time resolver of the permission manifest: writes the granted plugin commands as a
// C++ source, or fails the build with the reason.
//
// usage: permission_manifest_compiler <capability.json> <permission_sets.json> <output.cpp>

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/permission_manifest.hpp"

namespace {

solvane::Result<nlohmann::json> load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return solvane::failure("cannot read " + path);
    auto parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return solvane::failure(path + " is not valid JSON");
    return parsed;
}

int fail(const std::string& message) {
    std::cerr << "permission_manifest_compiler: " << message << "\n";
    return 1;
}

int compile(char** argv) {
    auto capability = load(argv[1]);
    if (!capability) return fail(capability.error());
    auto sets = load(argv[2]);
    if (!sets) return fail(sets.error());
    auto manifest = solvane::tools::resolve_manifest(capability.value(), sets.value());
    if (!manifest) return fail(manifest.error());
    std::ofstream out(argv[3], std::ios::trunc);
    out << solvane::tools::permission_table_source(manifest.value());
    if (!out.flush()) return fail(std::string("cannot write ") + argv[3]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: permission_manifest_compiler <capability.json> <permission_sets.json> <output.cpp>\n";
        return 2;
    }
    try {
        return compile(argv);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
