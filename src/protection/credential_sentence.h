#pragma once

#include <string>
#include <string_view>

#include "platform/credential_store.h"

namespace zanto::protection {

// The credential store's failure in the sentence of the step that met it, `step` ending in ": ";
// a store that cannot be reached reads the same in every step.
std::string credential_error_sentence(const platform::CredentialError& error,
                                      std::string_view step);

}  // namespace zanto::protection
