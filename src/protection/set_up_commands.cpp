#include "protection/command_support.h"
#include "protection/key_material.h"
#include "protection/password_rules.h"
#include "protection/protected_rows.h"
#include "protection/protection_command_handlers.h"
#include "protection/protection_writes.h"
#include "protection/random_bytes.h"
#include "protection/windows_data_key.h"
#include "state/state_store.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kAlreadySetUp = "Der Passwortschutz ist bereits eingerichtet.";
constexpr std::string_view kKeyNotRemoved =
    "Der Datenschutzschlüssel konnte nicht entfernt werden.";

}  // namespace

// Seals every protected value under a new random data key and leaves the store unlocked. All
// sealing happens in memory first; the one transaction then only writes.
core::Result<core::Json> configure_data_protection(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_new_password(password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const auto config, current_security_config(state));
    if (config) {
        return core::fail(std::string(kAlreadySetUp));
    }
    TRY_ASSIGN(const SecretKey data_key, random_data_key());
    TRY_ASSIGN(const PasswordMaterial material, make_password_material(data_key, password));
    wipe(password);
    TRY_ASSIGN(auto rows, state::load_protected_state_rows(*state.pool));
    TRY(protect_state_rows(data_key, rows));
    {
        TRY_ASSIGN(auto connection, state.pool->acquire());
        TRY(write_protection_set_up(*connection, rows, material));
    }
    // The row and the sealed values are committed: with a poisoned slot the store is locked and
    // opens with the password.
    if (!state.data_key.replace(data_key)) {
        return core::fail(std::string(kKeyNotActivated));
    }
    return recovery_key_result(&material.recovery.recovery_key, false);
}

// Opens every protected value and stores it plain again. Works while locked: the password is
// checked against the row, not against the key slot.
core::Result<core::Json> disable_data_protection(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_entered_password(password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    auto data_key = unlock_with_password(password, config);
    wipe(password);
    if (!data_key) {
        return core::fail(std::string(kWrongPassword));
    }
    TRY_ASSIGN(auto rows, state::load_protected_state_rows(*state.pool));
    TRY(unprotect_state_rows(*data_key, rows));
    // Whatever the Windows unlock mode says: a copy left from a failed earlier step must not
    // outlive the protection it belonged to. Only a store that cannot be reached at all is
    // passed over while the mode is off, or protection could never be removed without one.
    auto& credentials = *state.protection_services.credentials;
    TRY(config.windows_unlock_mode == "off" ? delete_stale_windows_data_key(credentials)
                                            : delete_windows_data_key(credentials));
    {
        TRY_ASSIGN(auto connection, state.pool->acquire());
        TRY(write_protection_removal(*connection, rows));
    }
    if (!state.data_key.clear()) {
        return core::fail(std::string(kKeyNotRemoved));
    }
    return core::Json(nullptr);
}

}  // namespace zanto::protection
