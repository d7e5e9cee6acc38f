#include "state/state_commands.h"

#include "state/state_store.h"
#include "state/state_write.h"

namespace zanto::state {
namespace {

// Answers the stored text, or null when the key has no value.
core::Result<core::Json> get_state(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string key, args.string("key"));
    TRY_ASSIGN(auto value, read_state_value(state, key));
    return value ? core::Json(std::move(*value)) : core::Json(nullptr);
}

core::Result<core::Json> save_state(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string key, args.string("key"));
    TRY_ASSIGN(std::string value, args.string("value"));
    TRY(write_state_value(state, key, std::move(value)));
    return core::Json(nullptr);
}

core::Result<core::Json> save_state_batch(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(auto entries, args.decode("entries", decode_state_writes));
    TRY(write_state_batch(state, std::move(entries)));
    return core::Json(nullptr);
}

}  // namespace

void register_state_commands(core::CommandTable& table) {
    table.add_task("get_state", get_state);
    table.add_task("save_state", save_state);
    table.add_task("save_state_batch", save_state_batch);
}

}  // namespace zanto::state
