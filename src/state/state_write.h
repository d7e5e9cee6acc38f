#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "core/result.h"

namespace zanto::state {

// One entry of a batch write.
struct StateWrite {
    std::string key;
    std::string value;
};

// Reads the `entries` argument: an array whose items are {"key", "value"} objects (further members
// ignored) or two-string arrays, key first. The error is the reason for the argument error.
core::Result<std::vector<StateWrite>> decode_state_writes(const core::Json& entries);

}  // namespace zanto::state
