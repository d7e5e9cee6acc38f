#include <chrono>

#include "protection/command_support.h"
#include "protection/key_material.h"
#include "protection/password_rules.h"
#include "protection/protection_command_handlers.h"
#include "protection/security_config_writes.h"

namespace zanto::protection {
namespace {

// Slows down guessing: each wrong password costs this long, with the operation lock held.
constexpr std::chrono::milliseconds kWrongPasswordPause{500};

// A format-1 row becomes format 2 around the same data key, so no stored value changes; the
// answer carries the store's first recovery key.
core::Result<PasswordMaterial> migrate_to_format_2(app::AppState& state, const SecretKey& data_key,
                                                   const SecretBytes& password) {
    TRY_ASSIGN(PasswordMaterial material, make_password_material(data_key, password));
    TRY_ASSIGN(auto connection, state.pool->acquire());
    TRY(rewrite_security_config(*connection, material, "off"));
    return material;
}

}  // namespace

core::Result<core::Json> unlock_data_protection(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_entered_password(password));
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(const SecurityConfig config, set_up_security_config(state));
    auto data_key = unlock_with_password(password, config);
    if (!data_key) {
        wipe(password);
        state.protection_services.sleep(kWrongPasswordPause);
        return core::fail(std::string(kWrongPassword));
    }
    std::optional<PasswordMaterial> migration;
    if (config.format_version == 1) {
        TRY_ASSIGN(migration, migrate_to_format_2(state, *data_key, password));
    }
    wipe(password);
    if (!state.data_key.replace(*data_key)) {
        return core::fail(std::string(kKeyNotActivated));
    }
    return migration ? recovery_key_result(&migration->recovery.recovery_key, true)
                     : recovery_key_result(nullptr, false);
}

}  // namespace zanto::protection
