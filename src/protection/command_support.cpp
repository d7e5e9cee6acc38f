/*
 * Turns what the commands have in common into checked values: a secret argument into SecretBytes,
 * a pooled connection into the stored configuration, a recovery key into a JSON answer. Nothing is
 * cached here, so each request for the configuration reads the store again.
 */
#include "protection/command_support.h"

#include <string>

namespace zanto::protection {

core::Result<SecretBytes> secret_argument(const core::Args& args, std::string_view key) {
    TRY_ASSIGN(std::string text, args.string(key));
    return take_secret(text);
}

core::Result<std::optional<SecurityConfig>> current_security_config(app::AppState& state) {
    TRY_ASSIGN(auto connection, state.pool->acquire());
    return load_security_config(*connection);
}

core::Result<SecurityConfig> set_up_security_config(app::AppState& state) {
    TRY_ASSIGN(auto config, current_security_config(state));
    if (!config) {
        return core::fail(std::string(kNotSetUp));
    }
    return std::move(*config);
}

core::Json recovery_key_result(const SecretBytes* recovery_key, bool migrated) {
    core::Json answer = core::Json::object();
    // A null pointer becomes JSON null, so the member is present either way.
    answer["recoveryKey"] =
        recovery_key == nullptr
            ? core::Json(nullptr)
            : core::Json(std::string(recovery_key->begin(), recovery_key->end()));
    answer["migrated"] = migrated;
    return answer;
}

}  // namespace zanto::protection
