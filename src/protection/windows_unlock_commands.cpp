#include "protection/windows_unlock_commands.h"

#include <array>
#include <ranges>

#include "protection/command_support.h"
#include "protection/key_material.h"
#include "protection/key_wrapping.h"
#include "protection/password_rules.h"
#include "protection/security_config_writes.h"
#include "protection/windows_data_key.h"
#include "protection/windows_hello.h"

namespace zanto::protection {
namespace {

constexpr std::array<std::string_view, 3> kModes = {"off", "hello", "account"};

constexpr std::string_view kInvalidMode = "Die gewählte Windows-Entsperrung ist ungültig.";
constexpr std::string_view kConfigureNeedsFormat2 =
    "Entsperre ZANTO zunächst einmal mit dem App-Passwort, damit das Schutzformat aktualisiert "
    "wird.";
constexpr std::string_view kNotConfigured = "Die Windows-Entsperrung ist nicht eingerichtet.";
constexpr std::string_view kForeignCopy =
    "Der gespeicherte Windows-Schlüssel gehört nicht zu dieser ZANTO-Datenbank.";
constexpr std::string_view kConfigurePrompt = "ZANTO-Windows-Hello-Entsperrung einrichten";
constexpr std::string_view kUnlockPrompt = "ZANTO entsperren";

// Puts the copy in place for "hello" and "account" (after the prompt for "hello") and removes it
// for "off". While the stored mode is "off" no copy exists, so an unreachable store holds nothing
// that must go.
core::Result<void> apply_copy(app::AppState& state, std::string_view mode,
                              std::string_view stored_mode, const SecretKey& data_key) {
    auto& services = state.protection_services;
    if (mode == "off") {
        return stored_mode == "off" ? delete_stale_windows_data_key(*services.credentials)
                                    : delete_windows_data_key(*services.credentials);
    }
    if (mode == "hello") {
        TRY(request_windows_hello(*services.user_consent, kConfigurePrompt));
    }
    return store_windows_data_key(*services.credentials, data_key);
}

core::Result<core::Json> windows_unlock_status(const core::Args& /*args*/, app::AppState& state) {
    const auto hello = query_windows_hello(*state.protection_services.user_consent);
    core::Json status = core::Json::object();
    status["supported"] = true;
    status["helloAvailable"] = hello.hello_available;
    status["detail"] = hello.detail;
    return status;
}

// The copy is written before the mode: a mode that names a copy never exists without one. When
// the mode then cannot be stored over "off", the new copy goes again, so no key is left in the
// credential store that the configuration does not know of.
core::Result<core::Json> configure_windows_unlock(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string mode, args.string("mode"));
    if (std::ranges::find(kModes, mode) == kModes.end()) {
        return core::fail(std::string(kInvalidMode));
    }
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_entered_password(password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    if (config.format_version != 2) {
        return core::fail(std::string(kConfigureNeedsFormat2));
    }
    const auto data_key = unlock_with_password(password, config);
    wipe(password);
    if (!data_key) {
        return core::fail(std::string(kWrongPassword));
    }
    TRY(apply_copy(state, mode, config.windows_unlock_mode, *data_key));
    TRY_ASSIGN(auto connection, state.pool->acquire());
    if (auto stored = set_windows_unlock_mode(*connection, mode); !stored) {
        if (config.windows_unlock_mode == "off" && mode != "off") {
            // Best effort: the database's text is the answer either way.
            (void)delete_windows_data_key(*state.protection_services.credentials);
        }
        return core::fail(std::move(stored).error());
    }
    return core::Json(nullptr);
}

core::Result<core::Json> unlock_data_protection_with_windows(const core::Args& /*args*/,
                                                             app::AppState& state) {
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    const std::string& mode = config.windows_unlock_mode;
    if (config.format_version != 2 || (mode != "hello" && mode != "account")) {
        return core::fail(std::string(kNotConfigured));
    }
    auto& services = state.protection_services;
    if (mode == "hello") {
        TRY(request_windows_hello(*services.user_consent, kUnlockPrompt));
    }
    TRY_ASSIGN(const SecretKey data_key, read_windows_data_key(*services.credentials));
    if (!check_verifier(data_key, config.data_verifier)) {
        return core::fail(std::string(kForeignCopy));
    }
    if (!state.data_key.replace(data_key)) {
        return core::fail(std::string(kKeyNotActivated));
    }
    return core::Json(nullptr);
}

}  // namespace

void register_windows_unlock_commands(core::CommandTable& table) {
    table.add_task("windows_unlock_status", windows_unlock_status);
    table.add_task("configure_windows_unlock", configure_windows_unlock);
    table.add_task("unlock_data_protection_with_windows", unlock_data_protection_with_windows);
}

}  // namespace zanto::protection
