#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "assets/asset_resolver.hpp"
#include "assets/embedded_table.hpp"

namespace solvane::assets {
const EmbeddedTable& fixture_site_table();
const EmbeddedTable& no_entry_page_table();
}  // namespace solvane::assets

namespace {

using solvane::assets::fixture_site_table;
using solvane::assets::resolve_asset;
using solvane::assets::serve_asset;

struct LookupCase {
    const char* request;
    const char* expected_file;
};

class AssetLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AssetLookup, ResolvesRequestPathThroughFallbackChain) {
    const auto& [request, expected] = GetParam();
    const auto* hit = resolve_asset(fixture_site_table(), request);
    ASSERT_NE(hit, nullptr) << request;
    EXPECT_EQ(hit->path, expected) << "request " << request;
}

INSTANTIATE_TEST_SUITE_P(FixtureSite, AssetLookup,
                         ::testing::Values(
                             // Files by their own path.
                             LookupCase{"/index.html", "/index.html"},
                             LookupCase{"/assets/index-abc123.css", "/assets/index-abc123.css"},
                             LookupCase{"/assets/index-def456.js", "/assets/index-def456.js"},
                             // Root and the empty path.
                             LookupCase{"/", "/index.html"}, LookupCase{"", "/index.html"},
                             // One trailing slash is dropped.
                             LookupCase{"/assets/index-abc123.css/", "/assets/index-abc123.css"},
                             // Percent-encoding is decoded before the lookup.
                             LookupCase{"/assets/index%2Dabc123.css", "/assets/index-abc123.css"},
                             LookupCase{"/assets/read%20me.html", "/assets/read me.html"},
                             // ".html" and "/index.html" are tried before the entry page.
                             LookupCase{"/about", "/about.html"}, LookupCase{"/docs", "/docs/index.html"},
                             LookupCase{"/docs/", "/docs/index.html"},
                             // Unknown files and folders without an entry page fall back to the entry page.
                             LookupCase{"/assets", "/index.html"}, LookupCase{"/assets/", "/index.html"},
                             LookupCase{"/missing.js", "/index.html"}, LookupCase{"/a/b/c", "/index.html"},
                             LookupCase{"//", "/index.html"}, LookupCase{"/%zz", "/index.html"},
                             // Only one trailing slash is dropped.
                             LookupCase{"/assets/index-abc123.css//", "/index.html"}),
                         [](const ::testing::TestParamInfo<LookupCase>& row) {
                             // Test names may hold only letters, digits and underscores: every sign reads as "_",
                             // and paths without a letter get a word.
                             const std::string request = row.param.request;
                             if (request.empty()) return std::string("empty_path");
                             if (request == "/") return std::string("root");
                             if (request == "//") return std::string("double_slash");
                             std::string name;
                             for (const char c : request) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

TEST(AssetServing, DecodesBodyAndNamesContentType) {
    struct Case {
        const char* request;
        const char* type;
        const char* body;
    };
    for (const auto& c : {Case{"/", "text/html", "<!doctype html><title>entry</title>\n"},
                          Case{"/assets/index-abc123.css/", "text/css", "body{color:red}\n"},
                          Case{"/assets/index-def456.js", "text/javascript", "console.log(\"main\");\n"}}) {
        auto served = serve_asset(fixture_site_table(), c.request);
        ASSERT_TRUE(served.ok()) << c.request;
        EXPECT_EQ(served.value().content_type, c.type) << c.request;
        EXPECT_EQ(served.value().body, c.body) << c.request;
    }
}

TEST(AssetServing, TableWithoutEntryPageAnswersAnError) {
    EXPECT_EQ(resolve_asset(solvane::assets::no_entry_page_table(), "/"), nullptr);
    auto served = serve_asset(solvane::assets::no_entry_page_table(), "/nothing");
    ASSERT_FALSE(served.ok());
    EXPECT_NE(served.error().find("/nothing"), std::string::npos);
}

TEST(EmbeddedFrontEnd, EveryFileIsFoundUnderItsOwnPathAndRootIsTheEntryPage) {
    const auto& table = solvane::assets::embedded_front_end();
    ASSERT_FALSE(table.files.empty());
    for (const auto& file : table.files) {
        EXPECT_EQ(table.find(file.path), &file) << file.path;
        EXPECT_TRUE(file.path == "/index.html" || file.path.rfind("/assets/", 0) == 0) << file.path;
    }
    auto root = serve_asset(table, "/");
    ASSERT_TRUE(root.ok());
    EXPECT_NE(root.value().body.find("<title>Solvane Desktop Shell P0</title>"), std::string::npos);
    EXPECT_NE(root.value().body.find("lang=\"es\""), std::string::npos);
}

}  // namespace
