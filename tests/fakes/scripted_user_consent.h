#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/user_consent.h"

namespace zanto::testing {

// Answers as the test script says and records every prompt it was asked to show.
class ScriptedUserConsent : public platform::UserConsent {
public:
    core::Result<int> check_availability() override { return availability; }

    std::variant<int, platform::ConsentFailure> request_verification(
        std::string_view message) override {
        prompts.emplace_back(message);
        return verification;
    }

    core::Result<int> availability = platform::kConsentAvailable;
    std::variant<int, platform::ConsentFailure> verification = platform::kConsentVerified;
    std::vector<std::string> prompts;
};

}  // namespace zanto::testing
