#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/credential_store.h"
#include "platform/user_consent.h"

namespace zanto::protection {

// What data protection needs of the system besides the database. Tests put fakes here before
// their first command.
struct ProtectionServices {
    std::shared_ptr<platform::CredentialStore> credentials;
    std::shared_ptr<platform::UserConsent> user_consent;
    // Waits out the pause after a wrong password, holding the command's thread.
    std::function<void(std::chrono::milliseconds)> sleep;
};

// The Secret Service, no Windows Hello, and the real clock.
ProtectionServices system_protection_services();

}  // namespace zanto::protection
