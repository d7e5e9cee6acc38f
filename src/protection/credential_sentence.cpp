/*
 * Builds the German text for a credential store failure: an unavailable store replaces the step's
 * lead with a fixed one, and the error's detail follows either way.
 */
#include "protection/credential_sentence.h"

namespace zanto::protection {

std::string credential_error_sentence(const platform::CredentialError& error,
                                      std::string_view step) {
    const std::string_view lead = error.failure == platform::CredentialFailure::unavailable
                                      ? "Der sichere Windows-Anmeldespeicher ist nicht verfügbar: "
                                      : step;
    return std::string(lead) + error.detail;
}

}  // namespace zanto::protection
