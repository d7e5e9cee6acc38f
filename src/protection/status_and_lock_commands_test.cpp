/*
 * Drives the status and lock commands by name through the protection harness and compares their
 * answers, error texts and the rows they leave behind. Fixtures install a store in an older or
 * newer format, and the key is put into the slot past the unlock command, so these tests do not
 * depend on it. The last test holds the operation lock itself to show which commands queue behind
 * it and that the status does not. Since each test builds its own harness, a poisoned slot or
 * altered row stays within one test.
 */
#include <gtest/gtest.h>

#include "protection_harness.h"

namespace zanto::protection {
namespace {

using core::Json;

// A failed call is recorded as a test failure and answered as a null Json, so the caller's
// comparison fails as well instead of reading a missing value.
Json status(testing::ProtectionHarness& harness) {
    const auto answer = harness.call("data_protection_status", Json::object());
    EXPECT_TRUE(answer) << answer.error();
    return answer ? *answer : Json();
}

TEST(DataProtectionStatus, ReportsAnUnprotectedStoreAndWhetherItHoldsPrivateData) {
    testing::ProtectionHarness harness;
    EXPECT_EQ(status(harness).dump(),
              R"j({"protected":false,"unlocked":false,"hasPrivateData":false,"algorithm":"",)j"
              R"j("formatVersion":0,"requiresMigration":false,"windowsUnlockMode":"off"})j");

    // Three private keys with an empty list, object and text, plus a setting whose value is not
    // empty: neither kind may count as private data.
    harness.execute(
        "INSERT INTO app_state VALUES ('holma_rp_chats', '[]'), ('holma_rp_profiles', '{}'), "
        "('holma_rp_notes', ''), ('setting_language', 'de')");
    EXPECT_FALSE(status(harness).at("hasPrivateData")) << "trivial values and plain settings";
    // With a space between the brackets the list is still empty as JSON, yet the answer turns
    // true: a value counts as trivial by its exact text.
    harness.execute("INSERT INTO app_state VALUES ('holma_rp_lore', '[ ]')");
    EXPECT_TRUE(status(harness).at("hasPrivateData"));
}

TEST(DataProtectionStatus, ReportsEachFormatLockedAndUnlocked) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    EXPECT_EQ(status(harness).dump(),
              R"j({"protected":true,"unlocked":false,"hasPrivateData":true,)j"
              R"j("algorithm":"AES-256-GCM + PBKDF2-HMAC-SHA-256 (100000 Durchläufe, Format 2)",)j"
              R"j("formatVersion":2,"requiresMigration":false,"windowsUnlockMode":"off"})j");
    // Puts the key into the slot without a command, so the status has to notice a change in the
    // slot alone; the row stays as it was.
    harness.unlock_directly("format2");
    EXPECT_TRUE(status(harness).at("unlocked"));

    testing::ProtectionHarness older;
    older.install("format1");
    const Json format_1 = status(older);
    EXPECT_EQ(format_1.at("algorithm"),
              "AES-256-GCM + PBKDF2-HMAC-SHA-256 (100000 Durchläufe, Format 1)");
    EXPECT_EQ(format_1.at("formatVersion"), 1);
    EXPECT_TRUE(format_1.at("requiresMigration"));
}

TEST(DataProtectionStatus, PassesOnTheLoadersTextAndAPoisonedSlot) {
    testing::ProtectionHarness harness;
    harness.install("format2");
    // The row still exists but cannot be loaded, and the command hands on the loader's error
    // instead of reporting an unprotected store.
    harness.execute("UPDATE security_config SET format_version = 3");
    EXPECT_EQ(harness.call("data_protection_status", Json::object()).error(),
              "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.");

    testing::ProtectionHarness poisoned;
    // An exception thrown while the callback has the slot leaves it poisoned: later uses fail,
    // which the status and the lock command each turn into a text of their own.
    EXPECT_THROW(
        poisoned.state().data_key.with_key([](const SecretKey*) -> int { throw std::bad_alloc(); }),
        std::bad_alloc);
    EXPECT_EQ(poisoned.call("data_protection_status", Json::object()).error(),
              "Der Datenschutzstatus ist vorübergehend nicht verfügbar.");
    EXPECT_EQ(poisoned.call("lock_data_protection", Json::object()).error(),
              "ZANTO konnte nicht gesperrt werden.");
}

TEST(LockDataProtection, ForgetsTheKeyAndChangesNothingElse) {
    testing::ProtectionHarness harness;
    EXPECT_EQ(*harness.call("lock_data_protection", Json::object()), Json(nullptr))
        << "an unprotected store";
    harness.install("format2");
    EXPECT_EQ(*harness.call("lock_data_protection", Json::object()), Json(nullptr))
        << "a locked store";
    harness.unlock_directly("format2");
    // Taken while unlocked and compared after locking, to show that locking touches the key in
    // memory and not the rows.
    const auto before = harness.stored_values();
    EXPECT_EQ(harness.call("get_state", Json{{"key", "holma_rp_chats"}})->get<std::string>(),
              testing::known_answers().at("format2").at("values").at("holma_rp_chats").at("plain"));

    EXPECT_EQ(*harness.call("lock_data_protection", Json::object()), Json(nullptr));
    EXPECT_EQ(harness.call("get_state", Json{{"key", "holma_rp_chats"}}).error(),
              "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.");
    EXPECT_EQ(harness.stored_values(), before);
    EXPECT_FALSE(status(harness).at("unlocked"));
}

TEST(ProtectionCommands, WaitForTheOperationLockOnceTheirArgumentsAreChecked) {
    // The arguments are well-formed so that each command gets as far as the lock. Whether it then
    // succeeds is irrelevant: a wrong password will do.
    const std::vector<std::pair<std::string, Json>> commands = {
        {"lock_data_protection", Json::object()},
        {"configure_data_protection", Json{{"password", "ein langes Passwort"}}},
        {"disable_data_protection", Json{{"password", "falsch"}}},
        {"unlock_data_protection", Json{{"password", "falsch"}}},
    };
    for (const auto& [name, args] : commands) {
        testing::ProtectionHarness harness;
        harness.install("format2");
        harness.unlock_directly("format2");
        // Declared outside the inner block, because the answer can arrive after the lock is
        // released at the end of that block.
        std::future<core::Result<Json>> answer;
        {
            const auto held = harness.state().op_lock.lock();
            answer = harness.call_async(name, args);
            EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
                << name;
            // This call runs while the lock is still held; if the status took it, the test would
            // hang here.
            EXPECT_TRUE(status(harness).at("unlocked")) << "the status never waits";
        }
        // The wait ends as soon as the answer is there; the five minutes merely bound a hang.
        EXPECT_EQ(answer.wait_for(std::chrono::minutes(5)), std::future_status::ready) << name;
    }
}

}  // namespace
}  // namespace zanto::protection
