#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/pool.h"
#include "state/state_write.h"

namespace zanto::app {
struct AppState;
}

// The web UI's key-value store in the app_state table. Protected keys of a protected store go
// through data protection; every other value is stored and answered exactly as given.
namespace zanto::state {

inline constexpr std::size_t kMaxBatchEntries = 128;

// The value under `key`, or none when no row has that key. Takes no operation lock.
core::Result<std::optional<std::string>> read_state_value(app::AppState& state,
                                                          const std::string& key);

// Stores one value, holding the operation lock.
core::Result<void> write_state_value(app::AppState& state, const std::string& key,
                                     std::string value);

// Stores every entry in one transaction, all or nothing; a key named twice keeps its later value.
core::Result<void> write_state_batch(app::AppState& state, std::vector<StateWrite> entries);

// Every row whose key is protected, values exactly as stored. Data protection calls it, holding
// the operation lock, when it turns protection on or off.
core::Result<std::vector<StateWrite>> load_protected_state_rows(db::Pool& pool);

}  // namespace zanto::state
