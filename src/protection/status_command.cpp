#include "protection/command_support.h"
#include "protection/protected_rows.h"
#include "protection/protection_command_handlers.h"
#include "state/state_store.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kStatusUnavailable =
    "Der Datenschutzstatus ist vorübergehend nicht verfügbar.";

std::string algorithm_text(const SecurityConfig& config) {
    return config.algorithm + " + PBKDF2-HMAC-SHA-256 (" + std::to_string(config.iterations) +
           " Durchläufe, Format " + std::to_string(config.format_version) + ")";
}

}  // namespace

// Reads the row, the stored values and the key slot each at its own moment and takes no
// operation lock, so the web UI can always ask, even while a protection change runs.
core::Result<core::Json> data_protection_status(const core::Args& /*args*/, app::AppState& state) {
    TRY_ASSIGN(const auto config, current_security_config(state));
    TRY_ASSIGN(const auto rows, state::load_protected_state_rows(*state.pool));
    const auto holds_key =
        state.data_key.with_key([](const SecretKey* key) { return key != nullptr; });
    if (!holds_key) {
        return core::fail(std::string(kStatusUnavailable));
    }
    core::Json status = core::Json::object();
    status["protected"] = config.has_value();
    status["unlocked"] = config.has_value() && *holds_key;
    status["hasPrivateData"] = has_nonempty_state_value(rows);
    status["algorithm"] = config ? algorithm_text(*config) : std::string();
    status["formatVersion"] = config ? config->format_version : 0U;
    status["requiresMigration"] = config && config->format_version == 1;
    status["windowsUnlockMode"] = config ? config->windows_unlock_mode : std::string("off");
    return status;
}

core::Result<core::Json> lock_data_protection(const core::Args& /*args*/, app::AppState& state) {
    const auto operation = state.op_lock.lock();
    state.state_pieces.clear();
    if (!state.data_key.clear()) {
        return core::fail("ZANTO konnte nicht gesperrt werden.");
    }
    return core::Json(nullptr);
}

}  // namespace zanto::protection
