#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "protection/data_key.h"
#include "state/state_write.h"

// What the key-value store does with protected keys while the store is protected: values are
// sealed under the data key with the state key as associated data, so a value copied under
// another key does not open.
namespace zanto::protection {

inline constexpr std::string_view kAppDataUnavailable =
    "Die App-Daten sind vorübergehend nicht verfügbar.";

// The plain text of a value stored under a protected key; refused while the store is locked.
core::Result<std::string> open_protected_value(DataKeySlot& data_key, std::string_view state_key,
                                               std::string_view stored);

// Seals, in place, the values of the entries whose keys are protected; plain keys pass unchanged.
// Refused while the store is locked, and then nothing of the batch may be written.
core::Result<void> protect_state_writes(DataKeySlot& data_key,
                                        std::vector<state::StateWrite>& entries);

}  // namespace zanto::protection
