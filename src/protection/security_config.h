#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "db/connection.h"
#include "protection/random_bytes.h"

namespace zanto::protection {

inline constexpr std::string_view kUnsupportedConfiguration =
    "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.";

inline constexpr std::string_view kCipherName = "AES-256-GCM";

// The store's protection configuration, the row with id 1 of security_config, as the loader has
// checked it. Format 1 (older stores): the password-derived key is itself the data key and there
// is no recovery key, no data verifier and no Windows unlock. Format 2: a random data key, sealed
// under the password key and under the recovery key's derived key.
struct SecurityConfig {
    std::uint32_t format_version = 0;
    std::string algorithm;
    Salt salt{};
    std::uint32_t iterations = 0;
    // Sealed texts, opened (and so checked) only when they are used.
    std::string verifier;
    std::string wrapped_data_key;
    // Format 2 only.
    std::optional<Salt> recovery_salt;
    std::uint32_t recovery_iterations = 0;
    std::string recovery_wrapped_key;
    std::string data_verifier;
    // "off", "hello" or "account" in format 2; not read in format 1.
    std::string windows_unlock_mode;
};

// No configuration when the row is absent: the store is not protected. A row that fails a check
// is a failure, with the text of the first check it fails, so that no command ever works from a
// configuration it does not understand.
core::Result<std::optional<SecurityConfig>> load_security_config(db::Connection& connection);

}  // namespace zanto::protection
