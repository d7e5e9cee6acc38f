#pragma once

#include <string_view>

namespace zanto::state {

inline constexpr std::string_view kInvalidStateKey = "Ein Speicherschlüssel ist ungültig.";

// A state key is 1 to 128 bytes, each an ASCII letter or digit, ".", "-" or "_". The rule counts
// bytes, so any non-ASCII character breaks it.
bool is_valid_state_key(std::string_view key);

}  // namespace zanto::state
