#pragma once

#include <optional>
#include <string_view>

#include "app/app_state.h"
#include "core/args.h"
#include "core/json.h"
#include "core/result.h"
#include "protection/secret_bytes.h"
#include "protection/security_config.h"

// What the data-protection commands share.
namespace zanto::protection {

inline constexpr std::string_view kNotSetUp = "Der Passwortschutz ist nicht eingerichtet.";
inline constexpr std::string_view kWrongPassword = "Das eingegebene Passwort ist falsch.";
inline constexpr std::string_view kKeyNotActivated =
    "Der Datenschutzschlüssel konnte nicht aktiviert werden.";

// A secret argument, moved into wiped memory at once.
core::Result<SecretBytes> secret_argument(const core::Args& args, std::string_view key);

// The configuration as the store holds it right now.
core::Result<std::optional<SecurityConfig>> current_security_config(app::AppState& state);

// The configuration of a store whose protection is set up; the not-set-up failure otherwise.
core::Result<SecurityConfig> set_up_security_config(app::AppState& state);

// {"recoveryKey": the new key or null, "migrated": ...}, the answer of every command that may
// hand out a recovery key. This answer is the only place a recovery key ever leaves the core.
core::Json recovery_key_result(const SecretBytes* recovery_key, bool migrated);

}  // namespace zanto::protection
