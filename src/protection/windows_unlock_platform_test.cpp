// The credential-store copy of the data key and the Windows Hello prompt, over the test fakes.

#include <gtest/gtest.h>

#include "fake_credential_store.h"
#include "platform/linux/system_user_consent.h"
#include "protection/base64url.h"
#include "protection/random_bytes.h"
#include "protection/windows_data_key.h"
#include "protection/windows_hello.h"
#include "scripted_user_consent.h"

namespace zanto::protection {
namespace {

using platform::CredentialError;
using platform::CredentialFailure;

// The key of the fake store's map under which the copy lies. The tests reach into the entries with
// it, so the code under test has to use exactly these two strings.
const std::pair<std::string, std::string> kEntry{"ZANTO Datenschutz", "Lokaler Datenschlüssel v2"};

// Takes one random key through its whole life in the store: written, read back, deleted, deleted
// again and finally missed.
TEST(WindowsDataKey, StoresReadsAndDeletesTheCopy) {
    testing::FakeCredentialStore store;
    const SecretKey key = std::move(random_data_key()).value();
    ASSERT_TRUE(store_windows_data_key(store, key));
    // The entry holds the key as base64url text, not as raw bytes. Looking into the fake directly
    // pins that stored form, which a round trip through the read function alone would not show.
    EXPECT_EQ(store.entries.at(kEntry), encode_base64url(key.bytes()));
    const auto read = read_windows_data_key(store);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(encode_base64url(read->bytes()), encode_base64url(key.bytes()));

    ASSERT_TRUE(delete_windows_data_key(store));
    EXPECT_TRUE(store.entries.empty());
    // Deleting is idempotent, while reading a missing copy is an error with a message of its own.
    EXPECT_TRUE(delete_windows_data_key(store)) << "a missing copy counts as deleted";
    EXPECT_EQ(read_windows_data_key(store).error(),
              "Für dieses Windows-Konto ist kein ZANTO-Datenschlüssel gespeichert.");
}

// Two different checks reject a bad copy: text that does not decode is called invalid, and text
// that decodes to the wrong number of bytes is reported by its length.
TEST(WindowsDataKey, RefusesACopyThatIsNoDataKey) {
    testing::FakeCredentialStore store;
    store.entries[kEntry] = "not base64!";
    EXPECT_EQ(read_windows_data_key(store).error(),
              "Der gespeicherte Datenschlüssel ist ungültig.");
    // Well-formed base64url, so it passes the decoding and fails only at the length check.
    store.entries[kEntry] = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg";
    EXPECT_EQ(read_windows_data_key(store).error(),
              "Der gespeicherte Datenschlüssel besitzt eine ungültige Länge.");
}

// A failure of kind `other` is worded after the step it met (read, store or delete), with the
// store's own text appended.
TEST(WindowsDataKey, NamesTheStepAStoreFailureMet) {
    testing::FakeCredentialStore store;
    const SecretKey key = std::move(random_data_key()).value();
    // Set once for the three calls below: the fake keeps failing until the field is changed.
    store.next_failure = CredentialError{CredentialFailure::other, "locked collection"};
    EXPECT_EQ(read_windows_data_key(store).error(),
              "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher gelesen werden: "
              "locked collection");
    EXPECT_EQ(store_windows_data_key(store, key).error(),
              "Der Datenschlüssel konnte nicht im Windows-Anmeldespeicher gespeichert werden: "
              "locked collection");
    EXPECT_EQ(delete_windows_data_key(store).error(),
              "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher entfernt werden: "
              "locked collection");

    // An unavailable store gives the same message whatever the step, since nothing about the
    // single operation went wrong.
    store.next_failure = CredentialError{CredentialFailure::unavailable, "no service"};
    for (const std::string& error :
         {read_windows_data_key(store).error(), store_windows_data_key(store, key).error(),
          delete_windows_data_key(store).error()}) {
        EXPECT_EQ(error, "Der sichere Windows-Anmeldespeicher ist nicht verfügbar: no service");
    }
}

TEST(WindowsHello, ReportsItsAvailabilityInTheUsersWords) {
    testing::ScriptedUserConsent consent;
    // Each row holds the availability the fake reports, the expected flag and the expected text.
    // Code 0 means available; code 2 is not, and its number appears in the text; a failed query
    // counts as unavailable and passes its reason on.
    const std::vector<std::tuple<core::Result<int>, bool, std::string>> cases = {
        {0, true, "Windows Hello ist eingerichtet und verfügbar."},
        {2, false,
         "Windows Hello ist auf diesem Konto nicht verfügbar "
         "(UserConsentVerifierAvailability(2))."},
        {core::fail("Klasse nicht registriert"), false,
         "Windows Hello konnte nicht geprüft werden: Klasse nicht registriert"},
    };
    for (const auto& [availability, available, detail] : cases) {
        consent.availability = availability;
        const auto status = query_windows_hello(consent);
        EXPECT_EQ(status.hello_available, available) << detail;
        EXPECT_EQ(status.detail, detail);
    }
}

TEST(WindowsHello, AnswersEachOutcomeOfThePrompt) {
    using Step = platform::ConsentFailure::Step;
    testing::ScriptedUserConsent consent;
    // The int is a result the prompt came back with, the ConsentFailure a step at which it broke
    // down. Result 0 confirms and so has no error text, 6 has a wording of its own for a cancelled
    // prompt, and 5 gets the general refusal with its number. Each failure step has its own
    // sentence, followed by the reason.
    const std::vector<std::pair<std::variant<int, platform::ConsentFailure>, std::string>> cases = {
        {0, ""},
        {6, "Die Windows-Hello-Abfrage wurde abgebrochen."},
        {5,
         "Windows Hello hat die Entsperrung nicht bestätigt "
         "(UserConsentVerificationResult(5))."},
        {platform::ConsentFailure{Step::window, "kein Fenster"},
         "Das ZANTO-Fenster ist für Windows Hello nicht verfügbar: kein Fenster"},
        {platform::ConsentFailure{Step::open, "e1"},
         "Windows Hello konnte nicht geöffnet werden: e1"},
        {platform::ConsentFailure{Step::start, "e2"},
         "Windows Hello konnte nicht gestartet werden: e2"},
        {platform::ConsentFailure{Step::run, "e3"},
         "Windows Hello ist technisch fehlgeschlagen: e3"},
    };
    for (const auto& [verification, error] : cases) {
        consent.verification = verification;
        const auto answer = request_windows_hello(consent, "ZANTO entsperren");
        // Success is mapped to the empty string so that the confirmed row can be compared like the
        // others.
        EXPECT_EQ(answer ? "" : answer.error(), error);
    }
    // One prompt per row, seven in all, with the message passed on unchanged: no outcome leads to
    // a second prompt, and the failing rows reach the consent object too.
    EXPECT_EQ(consent.prompts, std::vector<std::string>(cases.size(), "ZANTO entsperren"));
}

// Uses the platform's real consent object instead of the fake. It reports availability code 1, and
// a prompt requested anyway fails at the open step, which gives the message its first half.
TEST(WindowsHello, IsUnavailableOnLinux) {
    const auto consent = platform::make_system_user_consent();
    const auto status = query_windows_hello(*consent);
    EXPECT_FALSE(status.hello_available);
    EXPECT_EQ(status.detail,
              "Windows Hello ist auf diesem Konto nicht verfügbar "
              "(UserConsentVerifierAvailability(1)).");
    EXPECT_EQ(
        request_windows_hello(*consent, "ZANTO entsperren").error(),
        "Windows Hello konnte nicht geöffnet werden: Windows Hello gibt es unter Linux nicht.");
}

}  // namespace
}  // namespace zanto::protection
