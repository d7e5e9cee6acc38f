// Recovery with the recovery key, a new recovery key and a password change: each replaces the
// material around the same data key.

#include <gtest/gtest.h>

#include "protection_harness.h"

namespace zanto::protection {
namespace {

using core::Json;
using namespace std::chrono_literals;

// The credential entry under which a test plants the data key as the Windows unlock copy.
const std::pair<std::string, std::string> kCopy{"ZANTO Datenschutz", "Lokaler Datenschlüssel v2"};
// What `read_chats` gives, as a Json string, while the store is locked; comparing with it is how
// the tests prove the lock state.
constexpr const char* kLockedRead = "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.";
constexpr const char* kNewPassword = "ganz neues Passwort";

// `at` throws on an unknown format or member name, so a misspelt fixture fails loudly instead of
// comparing against null.
const Json& fixture(const char* format) {
    return testing::known_answers().at(format);
}

std::string text_of(const char* format, const char* member) {
    return fixture(format).at(member).get<std::string>();
}

// The configuration row's columns in table order, format_version first, windows_unlock_mode last.
std::vector<std::string> columns(testing::ProtectionHarness& harness) {
    std::vector<std::string> parts;
    std::stringstream row(harness.security_row().at("row"));
    // An empty column between two bars stays as an empty string, so the positions hold: index 3 is
    // iterations, 7 is recovery_iterations. An empty last column would be dropped.
    for (std::string part; std::getline(row, part, '|');) {
        parts.push_back(part);
    }
    return parts;
}

// format_version, algorithm, salt, iterations, verifier, wrapped_data_key.
std::vector<std::string> password_side(testing::ProtectionHarness& harness) {
    const auto all = columns(harness);
    // Columns 0 to 5; together with `recovery_side`, which takes 6 to the end, this covers the
    // whole row without overlap.
    return {all.begin(), all.begin() + 6};
}

// recovery_salt, recovery_iterations, recovery_wrapped_key, data_verifier, windows_unlock_mode.
std::vector<std::string> recovery_side(testing::ProtectionHarness& harness) {
    const auto all = columns(harness);
    return {all.begin() + 6, all.end()};
}

core::Result<Json> recover(testing::ProtectionHarness& harness, const std::string& key,
                           const std::string& new_password = kNewPassword) {
    return harness.call("recover_data_protection",
                        Json{{"recoveryKey", key}, {"newPassword", new_password}});
}

core::Result<Json> unlock(testing::ProtectionHarness& harness, const std::string& password) {
    return harness.call("unlock_data_protection", Json{{"password", password}});
}

// Folds value and error into one Json, so a single comparison covers both outcomes: the chats when
// unlocked, the error text when locked.
Json read_chats(testing::ProtectionHarness& harness) {
    const auto chats = harness.call("get_state", Json{{"key", "holma_rp_chats"}});
    return chats ? *chats : Json(chats.error());
}

const Json& plain_chats(const char* format) {
    return fixture(format).at("values").at("holma_rp_chats").at("plain");
}

// Both are read while globals are initialised, so a missing fixture member ends the whole test
// program rather than failing one test.
const std::string kOldRecoveryKey = text_of("format2", "recoveryKey");
const std::string kOldPassword = text_of("format2", "password");

// Follows one recovery through to its effects: the new secrets work, the old ones are refused, the
// values stay readable and the Windows unlock copy is gone.
TEST(RecoverDataProtection, SetsANewPasswordAndKeyAndSwitchesWindowsUnlockOff) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // The mode and the stored copy are set by hand, so that switching off and deleting the entry
    // are both visible below.
    harness.execute("UPDATE security_config SET windows_unlock_mode = 'account'");
    harness.credentials->entries[kCopy] = text_of("format2", "dataKey");

    // White space on both sides, as a paste may bring it; the command has to trim before it
    // derives a key from the text.
    const auto answer = recover(harness, " \n" + kOldRecoveryKey + "\r\n ");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_FALSE(answer->at("migrated"));
    const std::string new_key = answer->at("recoveryKey");
    EXPECT_TRUE(new_key.starts_with("ZANTO-RK2-"));
    EXPECT_NE(new_key, kOldRecoveryKey);
    EXPECT_EQ(read_chats(harness), plain_chats("format2")) << "unlocked, values unchanged";
    EXPECT_TRUE(harness.credentials->entries.empty());
    const Json status = *harness.call("data_protection_status", Json::object());
    EXPECT_EQ(status.at("windowsUnlockMode"), "off");
    EXPECT_EQ(columns(harness).at(3), "600000");
    // A successful recovery costs no pause; only the refused attempts below do.
    EXPECT_TRUE(harness.pauses().empty());

    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    EXPECT_EQ(unlock(harness, kOldPassword).error(), "Das eingegebene Passwort ist falsch.");
    EXPECT_EQ(recover(harness, kOldRecoveryKey).error(),
              "Der Wiederherstellungsschlüssel ist falsch.");
    // One pause of 500 ms for the wrong password and one for the replaced recovery key.
    EXPECT_EQ(harness.pauses(), (std::vector{500ms, 500ms}));
    ASSERT_TRUE(unlock(harness, kNewPassword));
    EXPECT_EQ(read_chats(harness), plain_chats("format2"));
    // Locked again so that the key handed out above has to open the data key by itself, this time
    // with another new password.
    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    ASSERT_TRUE(recover(harness, new_key, "noch ein Passwort"));
}

// The input checks must come before the operation lock and before any key is derived.
TEST(RecoverDataProtection, RefusesAMalformedKeyOrPasswordAtOnceWithoutTheLock) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Held for the whole test: a command that took the lock before checking its input would have
    // to wait for it here.
    const auto held = harness.state().op_lock.lock();
    // One case for each refusal: a wrong prefix, a character outside the alphabet, and a cut key.
    // The first 50 characters are the prefix and 40 Base64 characters, which make 30 bytes instead
    // of 32.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"ZANTO-RK1-" + kOldRecoveryKey.substr(10),
         "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format."},
        {"ZANTO-RK2-ab$d", "Der Wiederherstellungsschlüssel ist ungültig."},
        {kOldRecoveryKey.substr(0, 50),
         "Der Wiederherstellungsschlüssel besitzt eine ungültige Länge."},
    };
    for (const auto& [key, error] : keys) {
        EXPECT_EQ(recover(harness, key).error(), error) << key;
    }
    // Nine characters, one short of the minimum, with a valid key so that only the password can be
    // refused.
    EXPECT_EQ(recover(harness, kOldRecoveryKey, "neun Zeic").error(),
              "Das Passwort muss mindestens 10 Zeichen lang sein.");
    EXPECT_TRUE(harness.pauses().empty());
}

TEST(RecoverDataProtection, LeavesTheStoreAsItWasOnAWrongKeyOrADatabaseFailure) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    const auto before = harness.security_row();
    // Well formed, but not this store's key.
    std::string wrong = kOldRecoveryKey;
    // Changes one character after the prefix and keeps length and alphabet, so the key passes the
    // form check and fails only when it is tried. The choice between A and B ensures that it
    // really differs.
    wrong[20] = wrong[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(recover(harness, wrong).error(), "Der Wiederherstellungsschlüssel ist falsch.");
    EXPECT_EQ(harness.pauses(), std::vector{500ms});

    // Makes the write itself fail although the key is right. 1811 is SQLite's extended code for a
    // constraint raised by a trigger: 19 + 7 * 256.
    harness.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON security_config "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(recover(harness, kOldRecoveryKey).error(),
              "error returned from database: (code: 1811) refused");
    EXPECT_EQ(harness.security_row(), before);
    // The right key had opened the data key by then, yet the store must stay locked: it may be
    // unlocked only once the new row is written.
    EXPECT_EQ(read_chats(harness), Json(kLockedRead));
}

TEST(RecoverDataProtection, WorksWithoutACredentialStoreWhileWindowsUnlockIsOff) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // With the mode off there is no copy to protect, so an unavailable credential service must not
    // stop a recovery.
    harness.credentials->next_failure =
        platform::CredentialError{platform::CredentialFailure::unavailable, "kein Dienst"};
    ASSERT_TRUE(recover(harness, kOldRecoveryKey));
}

TEST(RecoveryCommands, AnswerTheirFormatTextForAFormat1Row) {
    testing::ProtectionHarness harness;
    harness.install("format1");
    const auto before = harness.security_row();
    // The key is well formed, taken from the other fixture, so it gets past the form check and the
    // row's format is what refuses it.
    EXPECT_EQ(recover(harness, kOldRecoveryKey).error(),
              "Diese ältere Schutzkonfiguration besitzt noch keinen Wiederherstellungsschlüssel. "
              "Entsperre sie einmal mit dem bisherigen Passwort.");
    // A wrong password on purpose: the format text in the answer shows which check comes first.
    EXPECT_EQ(harness.call("regenerate_recovery_key", Json{{"password", "falsch"}}).error(),
              "Entsperre ZANTO zunächst einmal neu, damit das Schutzformat aktualisiert wird.")
        << "before the password is looked at";
    EXPECT_EQ(harness.security_row(), before);
}

TEST(RegenerateRecoveryKey, ReplacesTheRecoveryKeyAndLeavesALockedStoreLocked) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Unlike `unlock_data_protection`, a wrong password here adds no pause.
    EXPECT_EQ(harness.call("regenerate_recovery_key", Json{{"password", "falsch"}}).error(),
              "Das eingegebene Passwort ist falsch.");
    EXPECT_TRUE(harness.pauses().empty());

    const auto password_before = password_side(harness);
    const auto answer = harness.call("regenerate_recovery_key", Json{{"password", kOldPassword}});
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_FALSE(answer->at("migrated"));
    const std::string new_key = answer->at("recoveryKey");
    // The password was enough to reach the data key, but making a new recovery key does not unlock
    // the store as a side effect.
    EXPECT_EQ(read_chats(harness), Json(kLockedRead));
    EXPECT_EQ(password_side(harness), password_before);
    EXPECT_EQ(columns(harness).at(7), "600000");

    EXPECT_EQ(recover(harness, kOldRecoveryKey).error(),
              "Der Wiederherstellungsschlüssel ist falsch.");
    // The only pause in this test, from the old recovery key.
    EXPECT_EQ(harness.pauses(), std::vector{500ms});
    ASSERT_TRUE(recover(harness, new_key));
}

TEST(ChangeDataProtectionPassword, RewrapsTheSameKeyAndKeepsTheRecoverySide) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // The mode is the last column of `recovery_side`, so the comparison below also proves that a
    // password change leaves Windows unlock on.
    harness.execute("UPDATE security_config SET windows_unlock_mode = 'account'");
    const auto recovery_before = recovery_side(harness);
    const auto answer =
        harness.call("change_data_protection_password",
                     Json{{"currentPassword", kOldPassword}, {"newPassword", kNewPassword}});
    ASSERT_TRUE(answer) << answer.error();
    // No new key is handed out, since the existing recovery key stays valid.
    EXPECT_EQ(*answer, (Json{{"recoveryKey", nullptr}, {"migrated", false}}));
    EXPECT_EQ(recovery_side(harness), recovery_before);
    EXPECT_EQ(columns(harness).at(3), "600000");
    EXPECT_EQ(read_chats(harness), plain_chats("format2")) << "a locked store is now unlocked";

    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    EXPECT_EQ(unlock(harness, kOldPassword).error(), "Das eingegebene Passwort ist falsch.");
    ASSERT_TRUE(unlock(harness, kNewPassword));
    ASSERT_TRUE(recover(harness, kOldRecoveryKey)) << "the recovery key still opens";
}

// A format 1 row has no recovery key yet, so here the password change also upgrades the row and
// hands out the first one.
TEST(ChangeDataProtectionPassword, MigratesAFormat1Row) {
    testing::ProtectionHarness harness;
    harness.install("format1");
    const auto answer = harness.call(
        "change_data_protection_password",
        Json{{"currentPassword", text_of("format1", "password")}, {"newPassword", kNewPassword}});
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_TRUE(answer->at("migrated"));
    const std::string new_key = answer->at("recoveryKey");
    const Json status = *harness.call("data_protection_status", Json::object());
    EXPECT_EQ(status.at("formatVersion"), 2);
    EXPECT_EQ(status.at("windowsUnlockMode"), "off");
    EXPECT_EQ(read_chats(harness), plain_chats("format1"));

    ASSERT_TRUE(harness.call("lock_data_protection", Json::object()));
    // Proves that the key from the migration opens the same data key after a lock, with the values
    // still readable.
    ASSERT_TRUE(recover(harness, new_key));
    EXPECT_EQ(read_chats(harness), plain_chats("format1"));
}

TEST(ChangeDataProtectionPassword, RefusesWithoutChangingTheRow) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    const auto before = harness.security_row();
    {
        // Scoped to the two form checks, which must answer without the lock; it has to be released
        // before the calls below, which go on to the stored row.
        const auto held = harness.state().op_lock.lock();
        EXPECT_EQ(harness
                      .call("change_data_protection_password",
                            Json{{"currentPassword", kOldPassword}, {"newPassword", "neun Zeic"}})
                      .error(),
                  "Das Passwort muss mindestens 10 Zeichen lang sein.");
        EXPECT_EQ(harness
                      .call("change_data_protection_password",
                            Json{{"currentPassword", ""}, {"newPassword", kNewPassword}})
                      .error(),
                  "Das Passwort ist ungültig.");
    }
    // A wrong current password has its own text here, and like the form errors it brings no pause.
    EXPECT_EQ(harness
                  .call("change_data_protection_password",
                        Json{{"currentPassword", "falsch"}, {"newPassword", kNewPassword}})
                  .error(),
              "Das bisherige Passwort ist falsch.");
    EXPECT_TRUE(harness.pauses().empty());

    harness.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON security_config "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(harness
                  .call("change_data_protection_password",
                        Json{{"currentPassword", kOldPassword}, {"newPassword", kNewPassword}})
                  .error(),
              "error returned from database: (code: 1811) refused");
    EXPECT_EQ(harness.security_row(), before);
    // A failed write must not unlock the store either, although the current password was right.
    EXPECT_EQ(read_chats(harness), Json(kLockedRead));
}

}  // namespace
}  // namespace zanto::protection
