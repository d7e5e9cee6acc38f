#pragma once

#include <filesystem>

#include "platform/url_opener.h"

namespace zanto::platform {

// Opens addresses with the freedesktop opener, which starts the user's chosen browser.
class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::filesystem::path opener = "/usr/bin/xdg-open")
        : opener_(std::move(opener)) {}

    core::Result<void> open_url(const std::string& url) override;

private:
    std::filesystem::path opener_;
};

}  // namespace zanto::platform
