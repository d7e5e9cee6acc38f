#pragma once

#include "platform/keyboard_input.h"
#include "platform/url_opener.h"

namespace zanto::platform {

// The operating system's own services, alive for the whole process.
UrlOpener& system_url_opener();

// None where the system has no keyboard shortcut for voice typing to press (everywhere but
// Windows).
KeyboardInput* system_keyboard();

}  // namespace zanto::platform
