#pragma once

#include <vector>

#include "core/result.h"
#include "protection/secret_key.h"
#include "state/state_write.h"

// The steps that set-up and removal of protection apply to every protected row at once, in
// memory, before their one transaction writes the results.
namespace zanto::protection {

// Seals every row's value under the new data key. A value that already looks sealed stops the
// step: sealing it again would hide it behind a key its owner never had.
core::Result<void> protect_state_rows(const SecretKey& data_key,
                                      std::vector<state::StateWrite>& rows);

// Opens every row's value; the first value that does not open stops the step.
core::Result<void> unprotect_state_rows(const SecretKey& data_key,
                                        std::vector<state::StateWrite>& rows);

// Whether some row holds more than an empty text, "[]" or "{}": something worth protecting.
bool has_nonempty_state_value(const std::vector<state::StateWrite>& rows);

}  // namespace zanto::protection
