/*
 * Turns a request path into a response from the embedded, compressed files. serve has resolve
 * choose the stored file, with find doing each lookup, then unpacks the body and labels it by the
 * path of the file chosen. Pages also carry the security policy.
 */
#include "shell/web_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/brotli_decompress.h"

namespace zanto::shell {
namespace {

constexpr std::string_view kHostPage = "index.html";

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kContentTypes{{
    {".css", "text/css;charset=utf-8"},
    {".gif", "image/gif"},
    {".html", "text/html;charset=utf-8"},
    {".ico", "image/x-icon"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript;charset=utf-8"},
    {".json", "application/json"},
    {".mp3", "audio/mpeg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain;charset=utf-8"},
    {".wav", "audio/wav"},
    {".webp", "image/webp"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
}};

// Drops at most one slash from each end: "/docs/" becomes "docs", and "/" becomes empty and so the
// host page.
std::string_view without_slashes(std::string_view path) {
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    return path.empty() ? kHostPage : path;
}

}  // namespace

std::string_view content_type_of(std::string_view path) {
    const auto dot = path.rfind('.');
    // The last dot must come after the last slash: in "/v1.2/readme" it belongs to the folder, so
    // the file has no extension.
    if (dot != std::string_view::npos && path.find('/', dot) == std::string_view::npos) {
        const auto extension = path.substr(dot);
        const auto* found = std::ranges::find(
            kContentTypes, extension, &std::pair<std::string_view, std::string_view>::first);
        if (found != kContentTypes.end()) {
            return found->second;
        }
    }
    return "application/octet-stream";
}

const EmbeddedFile* WebFiles::find(std::string_view path) const {
    const std::string stored = "/" + std::string(path);
    // A binary search, so the files must be sorted by path. It yields the first path not less than
    // the wanted one, hence the check for equality.
    const auto found = std::ranges::lower_bound(files_, stored, {}, &EmbeddedFile::path);
    return found != files_.end() && found->path == stored ? &*found : nullptr;
}

const EmbeddedFile* WebFiles::resolve(std::string_view request_path) const {
    const auto path = without_slashes(request_path);
    // The exact name wins: "docs" is tried as "/docs", "/docs.html", then "/docs/index.html".
    for (const auto& candidate :
         {std::string(path), std::string(path) + ".html", std::string(path) + "/index.html"}) {
        if (const auto* file = find(candidate)) {
            return file;
        }
    }
    return find(kHostPage);
}

core::Result<WebResponse> WebFiles::serve(std::string_view request_path) const {
    const auto* file = resolve(request_path);
    if (file == nullptr) {
        return core::fail("the web UI has no host page");
    }
    TRY_ASSIGN(std::string body, brotli_decompress(file->compressed, file->size));
    // Typed by the stored path, not the request: a missing "/app.js" answered with the host page
    // is sent as HTML.
    WebResponse response{file->path, content_type_of(file->path), std::move(body), std::nullopt};
    if (file->path.ends_with(".html")) {
        response.policy = policy_;
    }
    return response;
}

}  // namespace zanto::shell
