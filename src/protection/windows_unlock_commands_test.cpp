// Unlocking through the credential-store copy of the data key, over the fake store and a scripted
// Windows Hello.

#include <gtest/gtest.h>

#include "protection_harness.h"
#include "scripted_user_consent.h"

namespace zanto::protection {
namespace {

using core::Json;
using platform::CredentialError;
using platform::CredentialFailure;

// The service and user names under which the fake store files the copy. They are written out here,
// so a change to the names used by the code makes the lookups fail.
const std::pair<std::string, std::string> kCopy{"ZANTO Datenschutz", "Lokaler Datenschlüssel v2"};
// The answer to a read while no key is active; the tests use it to show that a step did not
// unlock.
constexpr const char* kLockedRead = "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.";

const Json& fixture(const char* format) {
    return testing::known_answers().at(format);
}

// Takes the password from the same fixture as the store, so it is the right one as long as
// `format` matches what was installed.
Json configure(const char* mode, const char* format = "format2") {
    return Json{{"mode", mode}, {"password", fixture(format).at("password")}};
}

// A harness with a format-2 store, locked, and a Windows Hello the test scripts.
struct WindowsUnlock : ::testing::Test {
    WindowsUnlock() {
        harness.state().protection_services.user_consent = consent;
        harness.install("format2");
    }

    // The mode is the last column of a row joined with '|', so the text after the last bar is
    // taken: "…|account" gives "account". A column added after it would break this.
    std::string mode_column() {
        return harness.security_row().at("row").substr(harness.security_row().at("row").rfind('|') +
                                                       1);
    }

    core::Result<Json> unlock() {
        return harness.call("unlock_data_protection_with_windows", Json::object());
    }

    // Reads a protected value, which works only after an unlock and so reveals whether a key is
    // active.
    core::Result<Json> read_chats() {
        return harness.call("get_state", Json{{"key", "holma_rp_chats"}});
    }

    // Shared with the state, so a verification result set between two calls applies to the next
    // prompt.
    std::shared_ptr<testing::ScriptedUserConsent> consent =
        std::make_shared<testing::ScriptedUserConsent>();
    testing::ProtectionHarness harness;
};

TEST_F(WindowsUnlock, StatusAnswersWithoutProtectionAndReportsHello) {
    // Nothing is installed in this harness: the status must not depend on a stored configuration.
    testing::ProtectionHarness bare;
    EXPECT_EQ(bare.call("windows_unlock_status", Json::object())->dump(),
              R"j({"supported":true,"helloAvailable":false,"detail":"Windows Hello ist auf )j"
              R"j(diesem Konto nicht verfügbar (UserConsentVerifierAvailability(1))."})j");
    EXPECT_EQ(harness.call("windows_unlock_status", Json::object())->dump(),
              R"j({"supported":true,"helloAvailable":true,)j"
              R"j("detail":"Windows Hello ist eingerichtet und verfügbar."})j");
}

TEST_F(WindowsUnlock, RefusesBadArgumentsBeforeAnyRead) {
    // configure_windows_unlock takes this same lock after checking its arguments, so holding it
    // here shows that the refusals come before the lock and the configuration read.
    const auto held = harness.state().op_lock.lock();
    // The first case has two faults and expects the mode's error, which fixes the order of the
    // checks; "Account" also shows that the comparison is case-sensitive. The last one shows that
    // "off" needs an acceptable password too.
    const std::vector<std::pair<Json, std::string>> cases = {
        {Json{{"mode", "Account"}, {"password", ""}},
         "Die gewählte Windows-Entsperrung ist ungültig."},
        {Json{{"mode", "account"}, {"password", ""}}, "Das Passwort ist ungültig."},
        {Json{{"mode", "off"}, {"password", std::string(1025, 'x')}}, "Das Passwort ist ungültig."},
    };
    for (const auto& [args, error] : cases) {
        EXPECT_EQ(harness.call("configure_windows_unlock", args).error(), error) << args.dump();
    }
}

TEST_F(WindowsUnlock, RefusesStoresItCannotConfigure) {
    EXPECT_EQ(
        harness.call("configure_windows_unlock", Json{{"mode", "account"}, {"password", "kurz!"}})
            .error(),
        "Das eingegebene Passwort ist falsch.")
        << "a short wrong password is checked, not measured";
    EXPECT_TRUE(harness.pauses().empty());

    testing::ProtectionHarness bare;
    EXPECT_EQ(bare.call("configure_windows_unlock", configure("account")).error(),
              "Der Passwortschutz ist nicht eingerichtet.");
    EXPECT_EQ(bare.call("unlock_data_protection_with_windows", Json::object()).error(),
              "Der Passwortschutz ist nicht eingerichtet.");

    testing::ProtectionHarness older;
    older.install("format1");
    // Sets the mode by hand so that only the format check is left to refuse the unlock.
    older.execute("UPDATE security_config SET windows_unlock_mode = 'account'");
    EXPECT_EQ(older.call("configure_windows_unlock", configure("account", "format1")).error(),
              "Entsperre ZANTO zunächst einmal mit dem App-Passwort, damit das Schutzformat "
              "aktualisiert wird.");
    EXPECT_EQ(older.call("unlock_data_protection_with_windows", Json::object()).error(),
              "Die Windows-Entsperrung ist nicht eingerichtet.")
        << "format 1 has no Windows unlock, whatever its column says";
    // The format is checked before the password and before apply_copy, so nothing may have reached
    // the store.
    EXPECT_TRUE(older.credentials->entries.empty());
}

TEST_F(WindowsUnlock, AccountModeUnlocksWithoutAPromptUntilItIsSwitchedOff) {
    ASSERT_EQ(*harness.call("configure_windows_unlock", configure("account")), Json(nullptr));
    // The stored text must equal the known answer exactly, which pins the encoding that later
    // reads have to decode.
    EXPECT_EQ(harness.credentials->entries.at(kCopy), fixture("format2").at("dataKey"));
    EXPECT_EQ(mode_column(), "account");
    EXPECT_EQ(read_chats().error(), kLockedRead) << "configuring does not unlock";

    ASSERT_EQ(*unlock(), Json(nullptr));
    EXPECT_EQ(*read_chats(), fixture("format2").at("values").at("holma_rp_chats").at("plain"));
    EXPECT_TRUE(consent->prompts.empty());

    // Locks again first; otherwise the key from the unlock above would still be active and the
    // final read would succeed.
    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    ASSERT_EQ(*harness.call("configure_windows_unlock", configure("off")), Json(nullptr));
    EXPECT_TRUE(harness.credentials->entries.empty());
    EXPECT_EQ(mode_column(), "off");
    EXPECT_EQ(unlock().error(), "Die Windows-Entsperrung ist nicht eingerichtet.");
    EXPECT_EQ(read_chats().error(), kLockedRead);
}

TEST_F(WindowsUnlock, HelloModeAsksEachTimeAndACancelChangesNothing) {
    // The prompt comes before the write in apply_copy, so a cancel leaves both the store and the
    // mode column as they were.
    consent->verification = platform::kConsentCanceled;
    EXPECT_EQ(harness.call("configure_windows_unlock", configure("hello")).error(),
              "Die Windows-Hello-Abfrage wurde abgebrochen.");
    EXPECT_EQ(mode_column(), "off");
    EXPECT_TRUE(harness.credentials->entries.empty());

    consent->verification = platform::kConsentVerified;
    ASSERT_TRUE(harness.call("configure_windows_unlock", configure("hello")));
    EXPECT_EQ(mode_column(), "hello");

    // When unlocking, the prompt comes before the copy is read, so a cancel leaves the data
    // locked.
    consent->verification = platform::kConsentCanceled;
    EXPECT_EQ(unlock().error(), "Die Windows-Hello-Abfrage wurde abgebrochen.");
    EXPECT_EQ(read_chats().error(), kLockedRead);
    consent->verification = platform::kConsentVerified;
    ASSERT_TRUE(unlock());
    EXPECT_TRUE(read_chats());
    // Two setups and two unlocks, one canceled and one confirmed each, give four prompts: a cancel
    // is not retried, and an earlier confirmation is not reused.
    EXPECT_EQ(consent->prompts,
              (std::vector<std::string>{"ZANTO-Windows-Hello-Entsperrung einrichten",
                                        "ZANTO-Windows-Hello-Entsperrung einrichten",
                                        "ZANTO entsperren", "ZANTO entsperren"}));
}

TEST_F(WindowsUnlock, RefusesACopyThatIsMissingOrBelongsToAnotherDatabase) {
    // Writes the column directly to reach a state the command avoids: a mode that names a copy
    // while the store is empty.
    harness.execute("UPDATE security_config SET windows_unlock_mode = 'account'");
    EXPECT_EQ(unlock().error(),
              "Für dieses Windows-Konto ist kein ZANTO-Datenschlüssel gespeichert.");
    // The other fixture's key is readable but does not match this database's verifier, so the
    // refusal comes from check_verifier and not from decoding.
    harness.credentials->entries[kCopy] = fixture("format1").at("dataKey");
    EXPECT_EQ(unlock().error(),
              "Der gespeicherte Windows-Schlüssel gehört nicht zu dieser ZANTO-Datenbank.");
    // The verifier is checked before the key is put into the state, so a foreign key must not
    // become active.
    EXPECT_EQ(read_chats().error(), kLockedRead);
}

TEST_F(WindowsUnlock, RemovesTheNewCopyWhenTheModeCannotBeStored) {
    const auto before = harness.security_row();
    // The trigger blocks only updates. The configuration can still be read and the copy written,
    // so the call fails exactly at storing the mode. 1811 is SQLite's extended code for a
    // constraint raised by a trigger.
    harness.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON security_config "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(harness.call("configure_windows_unlock", configure("account")).error(),
              "error returned from database: (code: 1811) refused");
    EXPECT_EQ(harness.security_row(), before);
    EXPECT_TRUE(harness.credentials->entries.empty()) << "no copy the mode does not name";

    // Second half: with "account" stored first, the copy belongs to a valid mode. The cleanup runs
    // only when the earlier mode was "off", so the failed change to "hello" must leave the copy in
    // place.
    harness.execute("DROP TRIGGER refuse");
    ASSERT_TRUE(harness.call("configure_windows_unlock", configure("account")));
    harness.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON security_config "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(harness.call("configure_windows_unlock", configure("hello")));
    EXPECT_EQ(harness.credentials->entries.at(kCopy), fixture("format2").at("dataKey"))
        << "the copy of the mode still stored stays";
}

TEST_F(WindowsUnlock, NamesAnUnreachableCredentialStore) {
    // Makes the store fail while the copy is being written. That comes before the mode is stored,
    // so the column must still say "off".
    harness.credentials->next_failure =
        CredentialError{CredentialFailure::unavailable, "kein Dienst"};
    EXPECT_EQ(harness.call("configure_windows_unlock", configure("account")).error(),
              "Der sichere Windows-Anmeldespeicher ist nicht verfügbar: kein Dienst");
    EXPECT_EQ(mode_column(), "off");
    // The stored mode is still "off", so this takes the lenient deletion, which succeeds whether
    // the store reports a missing entry or is unavailable.
    EXPECT_TRUE(harness.call("configure_windows_unlock", configure("off")))
        << "with nothing stored, switching off needs no store";
}

}  // namespace
}  // namespace zanto::protection
