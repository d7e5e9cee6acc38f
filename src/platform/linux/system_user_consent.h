#pragma once

#include <memory>

#include "platform/user_consent.h"

namespace zanto::platform {

// Linux has no Windows Hello: the prompt reports its device as not present and never opens.
std::shared_ptr<UserConsent> make_system_user_consent();

}  // namespace zanto::platform
