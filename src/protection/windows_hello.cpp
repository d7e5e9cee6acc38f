/*
 * Turns the answers of the platform's consent interface into German texts and results. Both entry
 * points separate a question that could not be asked from one that was answered: the first carries
 * the platform's error text, the second a number that is compared with the known constants.
 * Numbers without a sentence of their own are printed in the message, so an unexpected answer can
 * still be identified.
 */
#include "protection/windows_hello.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kAvailable = "Windows Hello ist eingerichtet und verfügbar.";
constexpr std::string_view kCheckFailed = "Windows Hello konnte nicht geprüft werden: ";
constexpr std::string_view kCanceled = "Die Windows-Hello-Abfrage wurde abgebrochen.";

std::string unavailable_detail(int availability) {
    return "Windows Hello ist auf diesem Konto nicht verfügbar (UserConsentVerifierAvailability(" +
           std::to_string(availability) + ")).";
}

std::string refused(int result) {
    return "Windows Hello hat die Entsperrung nicht bestätigt (UserConsentVerificationResult(" +
           std::to_string(result) + ")).";
}

// Each lead ends in a colon and a space because request_windows_hello appends the failure's detail
// directly.
std::string_view lead_of(platform::ConsentFailure::Step step) {
    switch (step) {
        case platform::ConsentFailure::Step::window:
            return "Das ZANTO-Fenster ist für Windows Hello nicht verfügbar: ";
        case platform::ConsentFailure::Step::open:
            return "Windows Hello konnte nicht geöffnet werden: ";
        case platform::ConsentFailure::Step::start:
            return "Windows Hello konnte nicht gestartet werden: ";
        // `run` shares the general sentence below, which also covers a value outside the listed
        // steps.
        case platform::ConsentFailure::Step::run:
            break;
    }
    return "Windows Hello ist technisch fehlgeschlagen: ";
}

}  // namespace

WindowsHelloStatus query_windows_hello(platform::UserConsent& consent) {
    const auto availability = consent.check_availability();
    // No value means that the check itself failed, which is reported as unavailable together with
    // the error text.
    if (!availability) {
        return {false, std::string(kCheckFailed) + availability.error()};
    }
    if (*availability == platform::kConsentAvailable) {
        return {true, std::string(kAvailable)};
    }
    return {false, unavailable_detail(*availability)};
}

core::Result<void> request_windows_hello(platform::UserConsent& consent, std::string_view message) {
    const auto answer = consent.request_verification(message);
    // A ConsentFailure means that the prompt gave no answer; only otherwise does the variant hold
    // the int read below.
    if (const auto* failure = std::get_if<platform::ConsentFailure>(&answer)) {
        return core::fail(std::string(lead_of(failure->step)) + failure->detail);
    }
    const int result = std::get<int>(answer);
    if (result == platform::kConsentVerified) {
        return core::ok();
    }
    if (result == platform::kConsentCanceled) {
        return core::fail(std::string(kCanceled));
    }
    // Anything but the verified constant ends as a failure, so a result number not known here
    // never unlocks.
    return core::fail(refused(result));
}

}  // namespace zanto::protection
