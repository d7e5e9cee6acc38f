/*
 * Runs the commands that set up and remove data protection through ProtectionHarness and then
 * inspects the stored bytes, the configuration row and the reported status. The success tests
 * follow values from plain to sealed and back. The refusal and failure tests take a snapshot of
 * values and row, provoke the error and demand that both are unchanged, with SQLite triggers or
 * the harness's credential store supplying the faults. The last test covers a poisoned key slot,
 * where the database change stands although the command reports an error.
 */
#include <gtest/gtest.h>

#include "protection/base64url.h"
#include "protection/key_wrapping.h"
#include "protection/password_key.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"
#include "protection/security_config.h"
#include "protection_harness.h"

namespace zanto::protection {
namespace {

using core::Json;

// Used where a test sets up protection itself; stores installed from a fixture open with the
// password recorded in known_answers().
constexpr const char* kPassword = "ein langes Passwort";

Json password(const std::string& text) {
    return Json{{"password", text}};
}

// A plain store as the web UI leaves it: records, settings and one trivial value.
void fill_plain_store(testing::ProtectionHarness& harness) {
    // The two spellings of the language setting show that the names left plain are matched with
    // regard to case: setting_language stays readable, setting_Language is sealed.
    harness.execute(
        "INSERT INTO app_state VALUES ('holma_rp_chats', '[{\"text\":\"Geheimnis\"}]'), "
        "('holma_rp_profiles', '[]'), ('setting_language', 'de'), ('setting_ui_scale', '1.1'), "
        "('setting_Language', 'protected, unlike setting_language')");
}

TEST(ConfigureDataProtection, SealsEveryProtectedValueAndLeavesTheStoreUnlocked) {
    testing::ProtectionHarness harness;
    fill_plain_store(harness);
    // Taken before the set-up, since afterwards the database no longer holds the plain texts to
    // compare with.
    const auto plain = harness.stored_values();

    const auto answer = harness.call("configure_data_protection", password(kPassword));
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_FALSE(answer->at("migrated"));
    const std::string recovery_key = answer->at("recoveryKey");
    EXPECT_TRUE(recovery_key.starts_with("ZANTO-RK2-"));

    for (const auto& [key, value] : harness.stored_values()) {
        if (key == "setting_language" || key == "setting_ui_scale") {
            EXPECT_EQ(value, plain.at(key)) << key;
        } else {
            EXPECT_TRUE(value.starts_with("zanto-sec:v1:")) << key;
        }
        // Reading through get_state shows that a sealed value really opens with the key now in the
        // slot; the prefix alone would not prove that.
        EXPECT_EQ(*harness.call("get_state", Json{{"key", key}}), Json(plain.at(key))) << key;
    }
    const Json status = *harness.call("data_protection_status", Json::object());
    EXPECT_TRUE(status.at("protected"));
    EXPECT_TRUE(status.at("unlocked"));
    EXPECT_EQ(status.at("algorithm"),
              "AES-256-GCM + PBKDF2-HMAC-SHA-256 (600000 Durchläufe, Format 2)");

    // The recovery key, and nothing stored, opens the data key.
    auto connection = harness.open_database();
    const auto config = std::move(load_security_config(*connection)).value().value();
    // The row is searched as text, so the recovery key would be found in whichever column it had
    // been written to.
    EXPECT_EQ(harness.security_row().at("row").find(recovery_key), std::string::npos);
    // Follows the recovery path by hand: the key from the answer, the salt from the row and 600000
    // rounds give the key that must open recovery_wrapped_key. The count has to agree with the one
    // in the status text above.
    const auto derived =
        derive_password_key(bytes_of(recovery_key), *config.recovery_salt, 600'000);
    EXPECT_TRUE(unwrap_data_key(*derived, kRecoveryWrapLabel, config.recovery_wrapped_key));

    EXPECT_EQ(harness.call("configure_data_protection", password(kPassword)).error(),
              "Der Passwortschutz ist bereits eingerichtet.");
    // The second refusal comes from a locked store: whether protection is set up is decided by the
    // row, not by a key being present.
    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    EXPECT_EQ(harness.call("configure_data_protection", password(kPassword)).error(),
              "Der Passwortschutz ist bereits eingerichtet.");
}

// The first save hands over the text of piece "a", the last one only names it. After a lock the
// text must be gone from memory, so the same entry without its text is answered with
// kMissingPiece.
TEST(LockDataProtection, KeepsNoRecordTextOfTheSavesInMemory) {
    testing::ProtectionHarness harness;
    ASSERT_TRUE(harness.call("configure_data_protection", password(kPassword)));
    const Json chats = Json::array({Json{{"key", "holma_rp_chats_v2"}, {"pieces", {"a"}}}});
    ASSERT_TRUE(harness.call("save_state_pieces",
                             Json{{"entries", chats}, {"pieces", Json{{"a", R"({"id":"a"})"}}}}));
    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    // Unlocked again so that the last save fails for the missing piece and not because the store
    // is locked.
    ASSERT_TRUE(harness.call("unlock_data_protection", password(kPassword)));
    EXPECT_EQ(
        harness.call("save_state_pieces", Json{{"entries", chats}, {"pieces", Json::object()}})
            .error(),
        state::kMissingPiece);
}

// With no values to seal, the row alone makes the store protected, and the status reports no
// private data.
TEST(ConfigureDataProtection, ProtectsAnEmptyStoreWithTheRowAlone) {
    testing::ProtectionHarness harness;
    ASSERT_TRUE(harness.call("configure_data_protection", password(kPassword)));
    EXPECT_TRUE(harness.stored_values().empty());
    const Json status = *harness.call("data_protection_status", Json::object());
    EXPECT_TRUE(status.at("protected"));
    EXPECT_TRUE(status.at("unlocked"));
    EXPECT_FALSE(status.at("hasPrivateData"));
}

TEST(ConfigureDataProtection, ChecksTheNewPasswordBeforeTakingTheLock) {
    testing::ProtectionHarness harness;
    // Held for the whole test: a command that took the lock before checking the password would
    // wait here instead of answering. The two passwords lie just outside the limits, with 9
    // characters against a minimum of 10 and 257 bytes against a maximum of 256.
    const auto held = harness.state().op_lock.lock();
    EXPECT_EQ(harness.call("configure_data_protection", password("neun Zch.")).error(),
              "Das Passwort muss mindestens 10 Zeichen lang sein.");
    EXPECT_EQ(harness.call("configure_data_protection", password(std::string(257, 'x'))).error(),
              "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein.");
}

TEST(ConfigureDataProtection, RefusesAStoreThatAlreadyHoldsASealedValue) {
    testing::ProtectionHarness harness;
    fill_plain_store(harness);
    // A sealed value without a configuration row has no known key. Set-up must refuse it rather
    // than seal it a second time, and must leave the plain values beside it alone.
    harness.execute("INSERT INTO app_state VALUES ('holma_rp_old', 'zanto-sec:v1:AAAA:BBBB')");
    const auto before = harness.stored_values();
    EXPECT_EQ(harness.call("configure_data_protection", password(kPassword)).error(),
              "Ein Datenwert ist bereits verschlüsselt, obwohl kein Schutzprofil vorhanden ist.");
    EXPECT_EQ(harness.stored_values(), before);
    EXPECT_TRUE(harness.security_row().empty());
}

// A trigger that refuses one statement of the set-up or removal transaction part-way.
struct InjectedFailure {
    // SQL that creates the trigger; an empty text makes DisableUnderFailure use a credential store
    // fault instead.
    const char* trigger;
    const char* error;
};

class ConfigureUnderDatabaseFailure : public ::testing::TestWithParam<InjectedFailure> {};

TEST_P(ConfigureUnderDatabaseFailure, LeavesEveryStoredByteAsItWas) {
    testing::ProtectionHarness harness;
    fill_plain_store(harness);
    // Created after the store is filled, so that only the command's own statements can meet it.
    harness.execute(GetParam().trigger);
    const auto before = harness.stored_values();
    EXPECT_EQ(harness.call("configure_data_protection", password(kPassword)).error(),
              GetParam().error);
    // RAISE(ABORT) undoes just the statement it stops. Unchanged values therefore also show that
    // whatever the transaction had written before it was rolled back.
    EXPECT_EQ(harness.stored_values(), before);
    EXPECT_TRUE(harness.security_row().empty());
    // The key enters the slot only after the commit, so a failed set-up leaves none behind.
    EXPECT_FALSE(harness.call("data_protection_status", Json::object())->at("unlocked"));
}

// One trigger stops the sealing of a value, the other the insertion of the configuration row. Code
// 1811 is SQLite's extended code for a constraint raised by a trigger, 19 + 7 * 256.
INSTANTIATE_TEST_SUITE_P(
    Statements, ConfigureUnderDatabaseFailure,
    ::testing::Values(
        InjectedFailure{"CREATE TRIGGER refuse BEFORE UPDATE ON app_state WHEN NEW.key = "
                        "'holma_rp_profiles' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        "error returned from database: (code: 1811) refused"},
        InjectedFailure{"CREATE TRIGGER refuse BEFORE INSERT ON security_config "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        "error returned from database: (code: 1811) refused"}));

// The store is installed but not unlocked, so the data key can only come from the password. A
// plain setting is added to show that removal passes over values that were not sealed.
TEST(DisableDataProtection, StoresEveryValuePlainAgainFromALockedStore) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    harness.execute("INSERT INTO app_state VALUES ('setting_language', 'de')");
    // The fixture's unlock mode is "off", yet this leftover copy must be deleted as well.
    harness.credentials->entries[{"ZANTO Datenschutz", "Lokaler Datenschlüssel v2"}] = "copy";

    EXPECT_EQ(*harness.call("disable_data_protection",
                            password(testing::known_answers().at("format2").at("password"))),
              Json(nullptr));
    EXPECT_EQ(
        harness.stored_values(),
        (std::map<std::string, std::string>{
            {"holma_rp_chats",
             testing::known_answers().at("format2").at("values").at("holma_rp_chats").at("plain")},
            {"setting_language", "de"}}));
    EXPECT_TRUE(harness.security_row().empty());
    EXPECT_TRUE(harness.credentials->entries.empty());
    EXPECT_TRUE(harness.pauses().empty());
    EXPECT_FALSE(harness.call("data_protection_status", Json::object())->at("protected"));
}

// Format 1 has no wrapped key to open; the key derived from the password has to open the values
// directly.
TEST(DisableDataProtection, OpensAFormat1StoreWithThePasswordDerivedKey) {
    testing::ProtectionHarness harness;
    harness.install("format1");
    ASSERT_TRUE(harness.call("disable_data_protection",
                             password(testing::known_answers().at("format1").at("password"))));
    EXPECT_EQ(harness.stored_values().at("holma_rp_chats"),
              testing::known_answers().at("format1").at("values").at("holma_rp_chats").at("plain"));
    EXPECT_TRUE(harness.security_row().empty());
}

TEST(DisableDataProtection, RefusesAtOnceAndChangesNothing) {
    testing::ProtectionHarness harness;
    EXPECT_EQ(harness.call("disable_data_protection", password("irgendwas")).error(),
              "Der Passwortschutz ist nicht eingerichtet.");
    harness.install("format2");
    // Taken before the refusals and compared at the end, once the extra plain value has been
    // deleted again.
    const auto values = harness.stored_values();
    const auto row = harness.security_row();
    // An overlong entry is called invalid, not wrong: it is turned away before the password is
    // tried.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Das Passwort ist ungültig."},
        {std::string(1025, 'x'), "Das Passwort ist ungültig."},
        {"falsch", "Das eingegebene Passwort ist falsch."},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(harness.call("disable_data_protection", password(text)).error(), error);
    }
    EXPECT_TRUE(harness.pauses().empty()) << "only unlocking pauses after a wrong password";

    // Even with the right password, a protected name holding plain text stops the removal while
    // the rows are still being opened in memory, before the credential store or the database is
    // touched.
    harness.execute("INSERT INTO app_state VALUES ('holma_rp_plain', 'not sealed')");
    EXPECT_EQ(harness
                  .call("disable_data_protection",
                        password(testing::known_answers().at("format2").at("password")))
                  .error(),
              "Ein geschützter Datenwert liegt unverschlüsselt vor.");
    harness.execute("DELETE FROM app_state WHERE key = 'holma_rp_plain'");
    EXPECT_EQ(harness.stored_values(), values);
    EXPECT_EQ(harness.security_row(), row);
}

class DisableUnderFailure : public ::testing::TestWithParam<InjectedFailure> {};

TEST_P(DisableUnderFailure, LeavesTheStoreProtectedAndUnlocked) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Puts the key into the slot, so that the last check can show it is still there: the slot is
    // cleared only after the transaction has succeeded.
    harness.unlock_directly("format2");
    // The fixture seals only holma_rp_chats. Without this second value the trigger on
    // holma_rp_profiles would never fire and its case would test nothing.
    ASSERT_TRUE(harness.call("save_state", Json{{"key", "holma_rp_profiles"}, {"value", "[1]"}}));
    if (*GetParam().trigger == '\0') {
        // A failure of kind other stops the removal even with unlock mode "off"; only an
        // unavailable store is passed over.
        harness.credentials->next_failure =
            platform::CredentialError{platform::CredentialFailure::other, "locked collection"};
    } else {
        harness.execute(GetParam().trigger);
    }
    const auto values = harness.stored_values();
    const auto row = harness.security_row();
    EXPECT_EQ(harness
                  .call("disable_data_protection",
                        password(testing::known_answers().at("format2").at("password")))
                  .error(),
              GetParam().error);
    EXPECT_EQ(harness.stored_values(), values);
    EXPECT_EQ(harness.security_row(), row);
    EXPECT_TRUE(harness.call("data_protection_status", Json::object())->at("unlocked"));
}

// The cases follow the command's steps: deleting the key copy, which comes before the transaction,
// then storing a value plain and deleting the configuration row, which happen inside it.
INSTANTIATE_TEST_SUITE_P(
    Steps, DisableUnderFailure,
    ::testing::Values(
        InjectedFailure{"",
                        "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher "
                        "entfernt werden: locked collection"},
        InjectedFailure{"CREATE TRIGGER refuse BEFORE UPDATE ON app_state WHEN NEW.key = "
                        "'holma_rp_profiles' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        "error returned from database: (code: 1811) refused"},
        InjectedFailure{"CREATE TRIGGER refuse BEFORE DELETE ON security_config "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        "error returned from database: (code: 1811) refused"}));

// Without a Secret Service no copy can exist while Windows unlock is off, so its absence must not
// keep protection in place; with a mode that stores a copy, the copy has to be removed first.
TEST(DisableDataProtection, PassesOverAnUnreachableCredentialStoreOnlyWhileWindowsUnlockIsOff) {
    for (const std::string mode : {"off", "account"}) {
        // A new store for each mode, since the run with "off" removes the protection that the
        // other one needs.
        testing::ProtectionHarness harness;
        harness.install("format2");
        harness.execute("UPDATE security_config SET windows_unlock_mode = '" + mode + "'");
        harness.credentials->next_failure =
            platform::CredentialError{platform::CredentialFailure::unavailable, "no service"};
        const auto answer =
            harness.call("disable_data_protection",
                         password(testing::known_answers().at("format2").at("password")));
        const Json status = *harness.call("data_protection_status", Json::object());
        // With "off" the command succeeds and the row is gone. With "account" the same fault ends
        // it before the transaction, so protection stays.
        EXPECT_EQ(answer.has_value(), mode == "off") << mode;
        EXPECT_EQ(status.at("protected"), mode != "off") << mode;
    }
}

TEST(SetUpAndRemoval, AnswerTheirOwnTextsWhenTheSlotIsPoisoned) {
    testing::ProtectionHarness harness;
    fill_plain_store(harness);
    // An exception thrown while the slot is in use poisons it. From then on replace and clear
    // report failure, which the two commands answer with different texts.
    EXPECT_THROW(
        harness.state().data_key.with_key([](const SecretKey*) -> int { throw std::bad_alloc(); }),
        std::bad_alloc);
    EXPECT_EQ(harness.call("configure_data_protection", password(kPassword)).error(),
              "Der Datenschutzschlüssel konnte nicht aktiviert werden.");
    EXPECT_FALSE(harness.security_row().empty()) << "the set-up itself is committed";
    // Works without a usable slot up to the final clear, because the data key comes from the
    // password and the row; the values are already plain by then.
    EXPECT_EQ(harness.call("disable_data_protection", password(kPassword)).error(),
              "Der Datenschutzschlüssel konnte nicht entfernt werden.");
    EXPECT_TRUE(harness.security_row().empty()) << "the removal itself is committed";
    EXPECT_EQ(harness.stored_values().at("holma_rp_chats"), "[{\"text\":\"Geheimnis\"}]");
}

}  // namespace
}  // namespace zanto::protection
