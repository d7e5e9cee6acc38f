/*
 * Decides whether a state key is well formed from its length in bytes and a look at each byte,
 * independent of the locale.
 */
#include "state/state_key.h"

#include <algorithm>

namespace zanto::state {

bool is_valid_state_key(std::string_view key) {
    constexpr std::size_t kMaxKeyBytes = 128;
    const auto allowed = [](char byte) {
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
               (byte >= '0' && byte <= '9') || byte == '.' || byte == '-' || byte == '_';
    };
    // The test for an empty key is needed, since all_of is true for an empty range.
    return !key.empty() && key.size() <= kMaxKeyBytes &&
           std::all_of(key.begin(), key.end(), allowed);
}

}  // namespace zanto::state
