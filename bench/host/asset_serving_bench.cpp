// How much the embedded front end weighs, and what serving one request costs
// (lookup through the fallback chain plus brotli decoding).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "assets/asset_resolver.hpp"

namespace {

const solvane::assets::EmbeddedTable& table() {
    return solvane::assets::embedded_front_end();
}

void ServeEveryFile(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& file : table().files) {
            auto served = solvane::assets::serve_asset(table(), file.path);
            benchmark::DoNotOptimize(served);
            bytes += file.original_size;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table().files.size()));
}
BENCHMARK(ServeEveryFile);

// The paths index.html names (scripts, style sheets, module preloads): what a start serves
// before the first paint, besides the page itself.
std::vector<std::string> first_load_set() {
    std::vector<std::string> paths{"/index.html"};
    auto page = solvane::assets::serve_asset(table(), "/index.html");
    if (!page) return paths;
    const std::regex named(R"re((?:src|href)="(/[^"]+)")re");
    const std::string& html = page.value().body;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), named); match != std::sregex_iterator(); ++match) {
        paths.push_back((*match)[1].str());
    }
    return paths;
}

void ServeFirstLoadSet(benchmark::State& state) {
    const auto paths = first_load_set();
    for (auto _ : state) {
        for (const auto& path : paths) {
            auto served = solvane::assets::serve_asset(table(), path);
            benchmark::DoNotOptimize(served);
        }
    }
    state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(ServeFirstLoadSet)->Unit(benchmark::kMillisecond);

void LookupOnly(benchmark::State& state, const char* path) {
    for (auto _ : state) benchmark::DoNotOptimize(solvane::assets::resolve_asset(table(), path));
}
BENCHMARK_CAPTURE(LookupOnly, entry_page, "/index.html");
BENCHMARK_CAPTURE(LookupOnly, root, "/");
BENCHMARK_CAPTURE(LookupOnly, unknown_falls_back, "/no/such/file");

void PrintTableSize() {
    std::size_t stored = 0;
    std::size_t served = 0;
    for (const auto& file : table().files) {
        stored += file.compressed.size();
        served += file.original_size;
    }
    std::fprintf(stderr, "embedded front end: %zu files, %.1f KB stored, %.1f KB served (%.0f%%)\n",
                 table().files.size(), static_cast<double>(stored) / 1024.0, static_cast<double>(served) / 1024.0,
                 served == 0 ? 0.0 : 100.0 * static_cast<double>(stored) / static_cast<double>(served));
}

}  // namespace

int main(int argc, char** argv) {
    PrintTableSize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
