/*
 * Runs the unlock command against stores installed from known answers and checks what it returns,
 * what it writes and what it leaves in the key slot. Whether the slot holds the right key is
 * mostly seen from outside, by reading a stored value through get_state and comparing it with its
 * known plain text. The harness records the pauses after a wrong password instead of leaving them
 * to be timed, and lets a test act during one. Further tests cover a failing migration, bad
 * arguments, waiting on the operation lock and a poisoned slot.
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
using namespace std::chrono_literals;

const Json& fixture(const char* format) {
    return testing::known_answers().at(format);
}

Json password_of(const char* format) {
    return Json{{"password", fixture(format).at("password")}};
}

// Takes the answer without checking it, so the store must already be unlocked when this is called.
Json stored_chats(testing::ProtectionHarness& harness) {
    return *harness.call("get_state", Json{{"key", "holma_rp_chats"}});
}

const Json& plain_chats(const char* format) {
    return fixture(format).at("values").at("holma_rp_chats").at("plain");
}

TEST(UnlockDataProtection, OpensAFormat2StoreWithoutAnsweringARecoveryKey) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Compared after unlocking: a store already in format 2 must not have its row rewritten.
    const auto before = harness.security_row();
    EXPECT_EQ(*harness.call("unlock_data_protection", password_of("format2")),
              (Json{{"recoveryKey", nullptr}, {"migrated", false}}));
    EXPECT_EQ(stored_chats(harness), plain_chats("format2"));
    EXPECT_EQ(harness.security_row(), before);
    EXPECT_TRUE(harness.pauses().empty());

    // The second call goes through the whole check although the slot already holds the key, and
    // then puts the same key in again.
    EXPECT_TRUE(harness.call("unlock_data_protection", password_of("format2")))
        << "an unlocked store proves the password again";
    EXPECT_EQ(stored_chats(harness), plain_chats("format2"));
}

TEST(UnlockDataProtection, MigratesAFormat1StoreAroundTheSameDataKey) {
    testing::ProtectionHarness harness;
    harness.install("format1");
    const auto answer = harness.call("unlock_data_protection", password_of("format1"));
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_TRUE(answer->at("migrated"));
    const std::string recovery_key = answer->at("recoveryKey");
    EXPECT_TRUE(recovery_key.starts_with("ZANTO-RK2-")) << recovery_key;
    // The prefix takes 10 of the 53 characters, which leaves 43 for the key itself.
    EXPECT_EQ(recovery_key.size(), 53U);

    const Json status = *harness.call("data_protection_status", Json::object());
    EXPECT_EQ(status.at("formatVersion"), 2);
    EXPECT_FALSE(status.at("requiresMigration"));
    EXPECT_EQ(status.at("windowsUnlockMode"), "off");
    // The values still hold what was stored under format 1, so they can be read only if the
    // migration kept the data key and wrapped it anew.
    EXPECT_EQ(stored_chats(harness), plain_chats("format1")) << "no value was sealed again";

    // The new recovery key opens the rewritten row to the same data key.
    auto connection = harness.open_database();
    // The first value() takes the loaded result, the second the row inside it; both must be there
    // after a migration.
    const auto config = std::move(load_security_config(*connection)).value().value();
    EXPECT_EQ(config.iterations, 600'000U);
    // Goes the recovery way by hand: derive a key from the recovery key with the row's own salt
    // and iteration count, then unwrap the data key with it.
    const auto derived = derive_password_key(bytes_of(recovery_key), *config.recovery_salt,
                                             config.recovery_iterations);
    const auto recovered =
        unwrap_data_key(*derived, kRecoveryWrapLabel, config.recovery_wrapped_key);
    ASSERT_TRUE(recovered) << recovered.error();
    EXPECT_EQ(encode_base64url(recovered->bytes()), fixture("format1").at("dataKey"));

    // Locks first, so that the second unlock has to use the rewritten row. It finds format 2 there
    // and therefore answers no recovery key: the one from the migration is handed out a single
    // time.
    EXPECT_EQ(*harness.call("lock_data_protection", Json::object()), Json(nullptr));
    EXPECT_EQ(*harness.call("unlock_data_protection", password_of("format1")),
              (Json{{"recoveryKey", nullptr}, {"migrated", false}}));
}

TEST(UnlockDataProtection, LeavesAFormat1StoreLockedAndAsItWasWhenItsRewriteFails) {
    testing::ProtectionHarness harness;
    harness.install("format1");
    // Makes SQLite abort any update of the row, so the migration fails after the password has been
    // accepted. 1811 in the expected text is SQLite's code for a constraint raised by a trigger.
    harness.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON security_config "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto before = harness.security_row();
    EXPECT_EQ(harness.call("unlock_data_protection", password_of("format1")).error(),
              "error returned from database: (code: 1811) refused");
    EXPECT_EQ(harness.security_row(), before);
    // The command returns on the failed rewrite before it fills the slot, so the store stays
    // locked even though the password was right.
    EXPECT_EQ(harness.call("get_state", Json{{"key", "holma_rp_chats"}}).error(),
              "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.");
    EXPECT_TRUE(harness.pauses().empty()) << "the password was right";

    // With the trigger gone the same call succeeds, which shows that the failed attempt left
    // nothing behind that blocks a retry.
    harness.execute("DROP TRIGGER refuse");
    const auto retried = harness.call("unlock_data_protection", password_of("format1"));
    ASSERT_TRUE(retried) << retried.error();
    EXPECT_TRUE(retried->at("migrated"));
    EXPECT_EQ(stored_chats(harness), plain_chats("format1"));
}

TEST(UnlockDataProtection, PausesAfterAWrongPasswordAndKeepsTheSlotAsItWas) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    const Json wrong{{"password", "Korrekt Pferd Batteri"}};
    EXPECT_EQ(harness.call("unlock_data_protection", wrong).error(),
              "Das eingegebene Passwort ist falsch.");
    EXPECT_EQ(harness.pauses(), std::vector<std::chrono::milliseconds>{500ms});
    EXPECT_EQ(harness.call("get_state", Json{{"key", "holma_rp_chats"}}).error(),
              "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.");

    // Fills the slot past the command, so no pause is added to the count checked at the end.
    harness.unlock_directly("format2");
    // A wrong password on an unlocked store fails, but the key already in the slot stays.
    EXPECT_FALSE(harness.call("unlock_data_protection", wrong));
    EXPECT_EQ(stored_chats(harness), plain_chats("format2")) << "still unlocked";

    // The right password can no longer unwrap the data key, and the command does not tell this
    // apart from a wrong password: same text, same pause.
    harness.execute("UPDATE security_config SET wrapped_data_key = 'damaged'");
    EXPECT_EQ(harness.call("unlock_data_protection", password_of("format2")).error(),
              "Das eingegebene Passwort ist falsch.")
        << "a damaged row answers like a wrong password";
    // One pause each for the wrong password while locked, the wrong one while unlocked, and the
    // damaged row.
    EXPECT_EQ(harness.pauses().size(), 3U);
}

TEST(UnlockDataProtection, RefusesBadArgumentsAtOnceWithoutTheLock) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Held to the end of the test: a call that reached for the lock before checking its arguments
    // would hang instead of answering.
    const auto held = harness.state().op_lock.lock();
    // The two ends of the length rule: an empty password and one of 1025 characters.
    for (const std::string& password : {std::string(), std::string(1025, 'x')}) {
        EXPECT_EQ(harness.call("unlock_data_protection", Json{{"password", password}}).error(),
                  "Das Passwort ist ungültig.");
    }
    // A missing argument is reported in English with the command's name, unlike a password that is
    // present but refused.
    EXPECT_EQ(harness.call("unlock_data_protection", Json::object()).error(),
              "invalid args `password` for command `unlock_data_protection`: command "
              "unlock_data_protection missing required key password");
    EXPECT_TRUE(harness.pauses().empty());
}

TEST(UnlockDataProtection, NeedsAProtectedStore) {
    testing::ProtectionHarness harness;
    EXPECT_EQ(harness.call("unlock_data_protection", Json{{"password", "irgendwas"}}).error(),
              "Der Passwortschutz ist nicht eingerichtet.");
}

TEST(UnlockDataProtection, HoldsTheOperationLockThroughThePause) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Two signals between the threads: `paused` says that the command has reached its pause,
    // `resume` lets it go on.
    std::promise<void> paused;
    std::promise<void> resume;
    auto resumed = resume.get_future().share();
    // The callback can run just once, because a second set_value on the same promise would throw.
    harness.set_during_pause([&paused, resumed] {
        paused.set_value();
        resumed.wait();
    });
    auto unlock = harness.call_async("unlock_data_protection", Json{{"password", "falsch"}});
    // Without this wait one of the calls below could take the operation lock first, and the test
    // would prove nothing about the pause.
    paused.get_future().wait();
    auto lock = harness.call_async("lock_data_protection", Json::object());
    auto write = harness.call_async("save_state", Json{{"key", "setting_font"}, {"value", "x"}});
    EXPECT_EQ(lock.wait_for(100ms), std::future_status::timeout);
    // No further waiting is needed, as the 100 ms spent on `lock` gave this call its time too.
    EXPECT_EQ(write.wait_for(0ms), std::future_status::timeout);
    // The null shows two things: the read came back during the pause, and the queued write has not
    // been carried out yet.
    EXPECT_EQ(*harness.call("get_state", Json{{"key", "setting_font"}}), Json(nullptr))
        << "reads never wait";

    // Ends the pause; the unlock then fails and frees the lock, and the two queued calls finish in
    // either order.
    resume.set_value();
    EXPECT_EQ(unlock.get().error(), "Das eingegebene Passwort ist falsch.");
    EXPECT_TRUE(lock.get());
    EXPECT_TRUE(write.get());
}

TEST(UnlockDataProtection, AnswersItsOwnTextWhenTheSlotIsPoisoned) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // Poisons the slot. The unlock still accepts the password and fails at its last step, when it
    // puts the key into the slot.
    EXPECT_THROW(
        harness.state().data_key.with_key([](const SecretKey*) -> int { throw std::bad_alloc(); }),
        std::bad_alloc);
    EXPECT_EQ(harness.call("unlock_data_protection", password_of("format2")).error(),
              "Der Datenschutzschlüssel konnte nicht aktiviert werden.");
    // Readers get a text of their own for a poisoned slot, not the one that asks for the password.
    EXPECT_EQ(harness.call("get_state", Json{{"key", "holma_rp_chats"}}).error(),
              "Die App-Daten sind vorübergehend nicht verfügbar.");
}

}  // namespace
}  // namespace zanto::protection
