/*
 * Runs WebFiles over a small table of files compressed in the test itself. The fixture builds the
 * table, one test walks through the request paths and compares each answer with the original
 * bytes, and two more cover a damaged file and an empty table.
 */
#include "shell/web_files.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "brotli_compress.h"

namespace zanto::shell {
namespace {

struct StoredFile {
    std::string path;
    std::string bytes;
    std::string compressed;
};

// A small build folder, compressed as the build compresses it, sorted by path.
class WebFilesTest : public ::testing::Test {
protected:
    WebFilesTest() {
        // The members are already initialised when this body runs, so the table can be filled from
        // them. It keeps their order, which the lookup relies on.
        for (auto& file : stored_) {
            file.compressed = embed::brotli_compress(file.bytes);
            table_.push_back({file.path, file.compressed, file.bytes.size()});
        }
    }

    // Keep new entries in path order, or the binary search may miss them. The explicit lengths 3
    // and 12 keep the zero bytes, at which a plain C string would end.
    std::vector<StoredFile> stored_{
        {"/app.js", "export const answer = 42;\n", ""},
        {"/data.bin", std::string("\0\1\2", 3), ""},
        {"/docs/index.html", "<p>docs</p>", ""},
        {"/guide.html", "<p>guide</p>", ""},
        {"/index.html", "<!doctype html><title>host</title>", ""},
        {"/stix/level-07.webp", std::string("RIFF\0\0\0\0WEBP", 12), ""},
    };
    std::vector<EmbeddedFile> table_;
};

// One request with the stored path, content type and policy expected in its answer.
struct ServeCase {
    const char* request;
    const char* served;
    const char* content_type;
    bool with_policy;
};

// Covers exact names, both page fallbacks, a trailing slash, and the host page for empty and
// unknown paths.
TEST_F(WebFilesTest, ResolvesEachRequestAsAWebServerWouldServeTheBuildFolder) {
    const WebFiles files(table_, "default-src 'self'");
    for (const auto& [request, served, content_type, with_policy] : {
             ServeCase{"/", "/index.html", "text/html;charset=utf-8", true},
             ServeCase{"", "/index.html", "text/html;charset=utf-8", true},
             ServeCase{"/app.js", "/app.js", "text/javascript;charset=utf-8", false},
             ServeCase{"/guide", "/guide.html", "text/html;charset=utf-8", true},
             ServeCase{"/docs", "/docs/index.html", "text/html;charset=utf-8", true},
             ServeCase{"/docs/", "/docs/index.html", "text/html;charset=utf-8", true},
             ServeCase{"/missing.js", "/index.html", "text/html;charset=utf-8", true},
             ServeCase{"/stix/level-07.webp", "/stix/level-07.webp", "image/webp", false},
             ServeCase{"/data.bin", "/data.bin", "application/octet-stream", false},
         }) {
        SCOPED_TRACE(request);
        const auto response = files.serve(request);
        ASSERT_TRUE(response) << response.error();
        EXPECT_EQ(response->path, served);
        EXPECT_EQ(response->content_type, content_type);
        // Dereferenced without a check for the end, so each case must name a path present in the
        // stored files.
        const auto& original = *std::ranges::find(stored_, std::string(served), &StoredFile::path);
        EXPECT_EQ(response->body, original.bytes);
        EXPECT_EQ(response->policy.has_value(), with_policy);
        if (with_policy) {
            EXPECT_EQ(*response->policy, "default-src 'self'");
        }
    }
}

TEST_F(WebFilesTest, RefusesADamagedFile) {
    // Entry 0 is "/app.js", the file requested below; half of its compressed bytes cannot unpack
    // to the full size.
    table_[0].compressed = table_[0].compressed.substr(0, table_[0].compressed.size() / 2);
    const WebFiles files(table_, "");
    const auto response = files.serve("/app.js");
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error(), "damaged embedded file");
}

TEST(WebFiles, WithoutAHostPageAnswersAnError) {
    // With no files even the last fallback to the host page finds nothing, so the request fails.
    const WebFiles files({}, "");
    EXPECT_FALSE(files.serve("/"));
}

}  // namespace
}  // namespace zanto::shell
