#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "shell/embedded_files.h"

namespace zanto::shell {

struct WebResponse {
    // The file that answered, with its path as stored ("/index.html").
    std::string_view path;
    std::string_view content_type;
    std::string body;
    // Set for pages: the content security policy to send with them.
    std::optional<std::string> policy;
};

// Serves the page's requests from the embedded files, as a web server would serve the build
// folder: "/" and unknown paths get the host page, so a mistyped module path fails inside the page
// rather than in the window.
class WebFiles {
public:
    WebFiles(std::span<const EmbeddedFile> files, std::string policy)
        : files_(files), policy_(std::move(policy)) {}

    // `request_path` is the decoded path of the requested address.
    core::Result<WebResponse> serve(std::string_view request_path) const;

private:
    const EmbeddedFile* find(std::string_view path) const;
    const EmbeddedFile* resolve(std::string_view request_path) const;

    std::span<const EmbeddedFile> files_;
    std::string policy_;
};

// The content type for a file name, by its extension; text types name their UTF-8 encoding.
std::string_view content_type_of(std::string_view path);

}  // namespace zanto::shell
