#pragma once

#include <filesystem>
#include <mutex>

#include "platform/url_opener.h"

namespace zanto::invoke {

// Appends every address to a file, one per line, instead of starting a browser: tests read what
// the commands would have opened.
class RecordingUrlOpener : public platform::UrlOpener {
public:
    explicit RecordingUrlOpener(std::filesystem::path file) : file_(std::move(file)) {}

    core::Result<void> open_url(const std::string& url) override;

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace zanto::invoke
