#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "protection/data_key.h"
#include "protection/security_config.h"
#include "state/state_write.h"

namespace zanto::protection {

// The text this version answers for any read or write of a protected key while the store has a
// protection configuration.
inline constexpr std::string_view kUnsupportedConfiguration =
    "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.";

// The plain text of a value stored under a protected key of a protected store.
//
// This version of ZANTO cannot open sealed values. It refuses rather than hand stored ciphertext
// to the web UI as if it were the user's text.
core::Result<std::string> open_protected_value(const SecurityConfig& config, DataKeySlot& data_key,
                                               std::string_view state_key, std::string_view stored);

// Seals, in place, the values of the entries whose keys are protected, before a protected store
// writes them; plain keys pass unchanged.
//
// This version of ZANTO cannot seal values. It refuses rather than write a protected key in the
// clear into a store the user has protected.
core::Result<void> protect_state_writes(const SecurityConfig& config, DataKeySlot& data_key,
                                        std::vector<state::StateWrite>& entries);

}  // namespace zanto::protection
