#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace zanto::testing {

// Records every address instead of starting a browser; fails with `failure` when one is set.
class FakeUrlOpener : public platform::UrlOpener {
public:
    core::Result<void> open_url(const std::string& url) override {
        if (failure) {
            return core::fail(*failure);
        }
        opened.push_back(url);
        return core::ok();
    }

    std::vector<std::string> opened;
    std::optional<std::string> failure;
};

}  // namespace zanto::testing
