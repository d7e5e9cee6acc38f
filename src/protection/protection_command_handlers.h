#pragma once

#include "app/app_state.h"
#include "core/args.h"
#include "core/json.h"
#include "core/result.h"

// The bodies of the data-protection commands. Every command that changes the protection state
// checks its arguments without a lock, then holds the operation lock to its answer, so no state
// write ever meets half a protection change; the key slot is touched last.
namespace zanto::protection {

core::Result<core::Json> data_protection_status(const core::Args& args, app::AppState& state);
core::Result<core::Json> lock_data_protection(const core::Args& args, app::AppState& state);
core::Result<core::Json> configure_data_protection(const core::Args& args, app::AppState& state);
core::Result<core::Json> disable_data_protection(const core::Args& args, app::AppState& state);
core::Result<core::Json> unlock_data_protection(const core::Args& args, app::AppState& state);

}  // namespace zanto::protection
