#pragma once

#include <string_view>

namespace zanto::protection {

// Whether the value under `key` is sealed while the store is protected. Seven display settings
// stay plain, so the window can show itself in the user's language and look before the unlock;
// every other key is protected, also keys the web UI does not use.
bool is_protected_state_key(std::string_view key);

}  // namespace zanto::protection
