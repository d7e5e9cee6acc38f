#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/result.h"

// A system prompt in which the signed-in user confirms a step (Windows Hello on Windows). The
// values are those of the Windows enumerations, so every system reports in the same terms.
namespace zanto::platform {

// UserConsentVerifierAvailability.
inline constexpr int kConsentAvailable = 0;
inline constexpr int kConsentDeviceNotPresent = 1;

// UserConsentVerificationResult.
inline constexpr int kConsentVerified = 0;
inline constexpr int kConsentCanceled = 6;

struct ConsentFailure {
    enum class Step {
        // No window could own the prompt.
        window,
        // The prompt's system service could not be reached.
        open,
        // The prompt did not start.
        start,
        // The prompt failed while it was open.
        run,
    };
    Step step;
    std::string detail;
};

class UserConsent {
public:
    UserConsent() = default;
    UserConsent(const UserConsent&) = delete;
    UserConsent& operator=(const UserConsent&) = delete;
    virtual ~UserConsent() = default;

    // The availability value, or the system's text when it could not be asked.
    virtual core::Result<int> check_availability() = 0;

    // Shows the prompt with `message` and waits, without a time limit, for the user's answer: the
    // verification result, or the step that failed.
    virtual std::variant<int, ConsentFailure> request_verification(std::string_view message) = 0;
};

}  // namespace zanto::platform
