/*
 * Handles a forgotten password, a new recovery key and a password change. Each command reads and
 * checks its arguments, takes the operation lock, loads the configuration and unwraps the existing
 * data key with the secret it was given. It then wraps that same key anew and rewrites the
 * configuration, so the stored values need no new sealing. Where the key slot is updated, that
 * comes after the database write.
 */
#include "protection/recovery_commands.h"

#include <chrono>

#include "protection/command_support.h"
#include "protection/key_material.h"
#include "protection/key_wrapping.h"
#include "protection/password_key.h"
#include "protection/password_rules.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"
#include "protection/recovery_key.h"
#include "protection/security_config_writes.h"
#include "protection/windows_data_key.h"

namespace zanto::protection {
namespace {

// A wrong recovery key costs as long as a wrong password at the unlock screen.
constexpr std::chrono::milliseconds kWrongRecoveryKeyPause{500};

constexpr std::string_view kNoRecoveryKeyYet =
    "Diese ältere Schutzkonfiguration besitzt noch keinen Wiederherstellungsschlüssel. Entsperre "
    "sie einmal mit dem bisherigen Passwort.";
constexpr std::string_view kRegenerateNeedsFormat2 =
    "Entsperre ZANTO zunächst einmal neu, damit das Schutzformat aktualisiert wird.";
constexpr std::string_view kInvalidSalt =
    "Die Datenschutzkonfiguration enthält ein ungültiges Salt.";
constexpr std::string_view kWrongRecoveryKey = "Der Wiederherstellungsschlüssel ist falsch.";
constexpr std::string_view kWrongCurrentPassword = "Das bisherige Passwort ist falsch.";
constexpr std::string_view kNewKeyNotActivated =
    "Der neue Datenschutzschlüssel konnte nicht aktiviert werden.";

// Sets a new password with the recovery key in place of the old one. The material made here holds
// a new recovery key as well, which the answer returns to be shown to the user.
core::Result<core::Json> recover_data_protection(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(SecretBytes typed_key, secret_argument(args, "recoveryKey"));
    const std::string_view typed(reinterpret_cast<const char*>(typed_key.data()), typed_key.size());
    TRY_ASSIGN(const std::string_view recovery_key, validate_recovery_key(typed));
    TRY_ASSIGN(SecretBytes new_password, secret_argument(args, "newPassword"));
    TRY(check_new_password(new_password));
    // Held until the function returns, so the configuration read next cannot be changed by another
    // protection command before it is rewritten.
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    if (config.format_version != 2) {
        return core::fail(std::string(kNoRecoveryKeyYet));
    }
    // The salt is optional in the configuration and is dereferenced below, so a row without one
    // must end here.
    if (!config.recovery_salt) {
        return core::fail(std::string(kInvalidSalt));
    }
    TRY_ASSIGN(const SecretKey derived,
               derive_password_key(bytes_of(recovery_key), *config.recovery_salt,
                                   config.recovery_iterations));
    // The typed text is needed up to the derivation; from here on the derived key takes its place.
    wipe(typed_key);
    // Whichever step finds the key wrong, the answer and its price are the same.
    auto data_key = unwrap_data_key(derived, kRecoveryWrapLabel, config.recovery_wrapped_key);
    // The order matters: the verifier check reads *data_key, which exists only if unwrapping
    // succeeded.
    if (!data_key || !check_verifier(*data_key, config.data_verifier)) {
        wipe(new_password);
        // The operation lock is still held during the pause, so a second attempt sent at the same
        // time has to wait as well.
        state.protection_services.sleep(kWrongRecoveryKeyPause);
        return core::fail(std::string(kWrongRecoveryKey));
    }
    TRY_ASSIGN(const PasswordMaterial material, make_password_material(*data_key, new_password));
    wipe(new_password);
    // The copy goes before the row says "off", so no mode ever names a copy that outlived it.
    // While the mode is already "off" no copy exists, so an unreachable store is passed over:
    // recovery must work on a machine without a credential store.
    auto& credentials = *state.protection_services.credentials;
    TRY(config.windows_unlock_mode == "off" ? delete_stale_windows_data_key(credentials)
                                            : delete_windows_data_key(credentials));
    {
        // The inner block gives the connection back to the pool before the key slot is touched.
        TRY_ASSIGN(auto connection, state.pool->acquire());
        TRY(rewrite_security_config(*connection, material, "off"));
    }
    // Done last, so a failed write leaves the slot as it was. On success the store is unlocked
    // without a separate unlock command.
    if (!state.data_key.replace(*data_key)) {
        return core::fail(std::string(kKeyNotActivated));
    }
    return recovery_key_result(&material.recovery.recovery_key, false);
}

// Needs the password even if the store is already unlocked, because the data key is unwrapped from
// the configuration and not taken from the slot.
core::Result<core::Json> regenerate_recovery_key(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_entered_password(password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    if (config.format_version != 2) {
        return core::fail(std::string(kRegenerateNeedsFormat2));
    }
    // Every failure to unlock gets the same answer, whatever the cause was.
    const auto data_key = unlock_with_password(password, config);
    wipe(password);
    if (!data_key) {
        return core::fail(std::string(kWrongPassword));
    }
    // The new recovery material is complete before a connection is taken, so the pool is not kept
    // waiting during the key derivation.
    TRY_ASSIGN(const RecoveryMaterial recovery, make_recovery_material(*data_key));
    TRY_ASSIGN(auto connection, state.pool->acquire());
    TRY(rewrite_recovery_side(*connection, recovery));
    // The key slot is not touched: a locked store stays locked.
    return recovery_key_result(&recovery.recovery_key, false);
}

// The new password wraps the same data key, so no stored value changes. A format-1 row is
// rewritten as format 2 on the way, with its first recovery key in the answer.
core::Result<core::Json> change_data_protection_password(const core::Args& args,
                                                         app::AppState& state) {
    // Both passwords pass their checks before the lock is taken, so a rejected one costs other
    // commands no waiting time.
    TRY_ASSIGN(SecretBytes current_password, secret_argument(args, "currentPassword"));
    TRY(check_entered_password(current_password));
    TRY_ASSIGN(SecretBytes new_password, secret_argument(args, "newPassword"));
    TRY(check_new_password(new_password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    const auto data_key = unlock_with_password(current_password, config);
    wipe(current_password);
    if (!data_key) {
        return core::fail(std::string(kWrongCurrentPassword));
    }
    // Stays empty for a format-2 row; the answer at the end uses it to tell whether a recovery key
    // has to be shown.
    std::optional<PasswordMaterial> migration;
    if (config.format_version == 1) {
        TRY_ASSIGN(migration, make_password_material(*data_key, new_password));
        wipe(new_password);
        TRY_ASSIGN(auto connection, state.pool->acquire());
        TRY(rewrite_security_config(*connection, *migration, "off"));
    } else {
        // Only the password side is renewed: a fresh salt, a verifier made from the new password
        // key, and the data key wrapped under it. The recovery side is not passed to the write, so
        // the user's recovery key stays the same.
        TRY_ASSIGN(const Salt salt, random_salt());
        TRY_ASSIGN(const SecretKey password_key,
                   derive_password_key(new_password, salt, kNewDerivationIterations));
        wipe(new_password);
        TRY_ASSIGN(const std::string verifier, make_verifier(password_key));
        TRY_ASSIGN(const std::string wrapped,
                   wrap_data_key(password_key, kPasswordWrapLabel, *data_key));
        TRY_ASSIGN(auto connection, state.pool->acquire());
        TRY(rewrite_password_side(*connection, salt, verifier, wrapped));
    }
    // Puts the data key into the slot even if the store was locked, so a successful password
    // change also unlocks it.
    if (!state.data_key.replace(*data_key)) {
        return core::fail(std::string(kNewKeyNotActivated));
    }
    // After a migration the answer carries the first recovery key and true; otherwise it carries
    // no key and false.
    return migration ? recovery_key_result(&migration->recovery.recovery_key, true)
                     : recovery_key_result(nullptr, false);
}

}  // namespace

void register_recovery_commands(core::CommandTable& table) {
    table.add_task("recover_data_protection", recover_data_protection);
    table.add_task("regenerate_recovery_key", regenerate_recovery_key);
    table.add_task("change_data_protection_password", change_data_protection_password);
}

}  // namespace zanto::protection
