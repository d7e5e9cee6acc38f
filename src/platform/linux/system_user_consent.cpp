/*
 * Answers for a consent prompt that cannot appear: verification fails at the opening step,
 * whatever the message.
 */
#include "platform/linux/system_user_consent.h"

namespace zanto::platform {
namespace {

constexpr std::string_view kNoPrompt = "Windows Hello gibt es unter Linux nicht.";

class NoUserConsent : public UserConsent {
public:
    // The code is a successful result: the question was answered, and the answer is "no device".
    core::Result<int> check_availability() override { return kConsentDeviceNotPresent; }

    std::variant<int, ConsentFailure> request_verification(std::string_view /*message*/) override {
        return ConsentFailure{ConsentFailure::Step::open, std::string(kNoPrompt)};
    }
};

}  // namespace

std::shared_ptr<UserConsent> make_system_user_consent() {
    return std::make_shared<NoUserConsent>();
}

}  // namespace zanto::platform
