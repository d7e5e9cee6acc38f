#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/user_consent.h"

// Windows Hello as data protection asks it: whether it can confirm a step, and the confirmation
// itself, each told in the user's words.
namespace zanto::protection {

struct WindowsHelloStatus {
    bool hello_available = false;
    std::string detail;
};

// Never fails: a failure to ask becomes the detail.
WindowsHelloStatus query_windows_hello(platform::UserConsent& consent);

// Succeeds only when the user confirmed; waits as long as the prompt is open.
core::Result<void> request_windows_hello(platform::UserConsent& consent, std::string_view message);

}  // namespace zanto::protection
