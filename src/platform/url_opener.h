#pragma once

#include <string>

#include "core/result.h"

namespace zanto::platform {

// Hands a web address to the system's default handler (the user's browser). It does not wait for
// the page to load; a failure is the reason the handler could not be started.
class UrlOpener {
public:
    UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    virtual ~UrlOpener() = default;

    virtual core::Result<void> open_url(const std::string& url) = 0;
};

}  // namespace zanto::platform
