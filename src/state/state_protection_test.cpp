/*
 * Checks what the key-value commands do in a store with data protection: locked, unlocked, with an
 * unsupported configuration, and not protected at all. Values go in through the commands or
 * straight into the table, and are compared both as a command answers them and as the table holds
 * them. The second view shows whether a value was sealed or a refused write left a trace.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "protection_harness.h"

namespace zanto::state {
namespace {

using core::Json;

// Reading and writing are refused with different messages. The tests compare the full text, so a
// change of wording has to be made here too.
constexpr const char* kLockedRead = "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.";
constexpr const char* kLockedWrite = "ZANTO ist gesperrt. Entsperre die App vor dem Speichern.";

Json batch(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Each entry becomes a two-element array of key and value, not an object. Starting from an
    // explicit array keeps an empty batch a list.
    Json list = Json::array();
    for (const auto& [key, value] : entries) {
        list.push_back(Json::array({key, value}));
    }
    return Json{{"entries", list}};
}

// A store that an earlier set-up left protected, with a sealed record and a plain setting.
class ProtectedStoreTest : public ::testing::Test {
protected:
    ProtectedStoreTest() {
        harness_.install("format2");
        // Inserted directly into the table, so the plain row exists without passing through the
        // store.
        harness_.execute("INSERT INTO app_state VALUES ('setting_language', 'de')");
    }

    core::Result<Json> call(const std::string& name, const Json& args) {
        return harness_.call(name, args);
    }

    core::Result<Json> get(const std::string& key) { return call("get_state", Json{{"key", key}}); }

    testing::ProtectionHarness harness_;
};

// The key comparison is exact: an added "s" or a capital letter turns a plain setting into a
// protected key. In the batch the plain entry comes first, yet it must not be stored, because
// sealing fails before any row is written.
TEST_F(ProtectedStoreTest, RefusesProtectedKeysWhileLockedAndWritesNothing) {
    const auto before = harness_.stored_values();
    EXPECT_EQ(get("holma_rp_chats").error(), kLockedRead);
    const std::vector<std::pair<std::string, Json>> writes = {
        {"save_state", Json{{"key", "holma_rp_chats"}, {"value", "plain text"}}},
        // Only the exact plain names stay plain.
        {"save_state", Json{{"key", "setting_languages"}, {"value", "plain text"}}},
        {"save_state", Json{{"key", "setting_Language"}, {"value", "plain text"}}},
        {"save_state_batch", batch({{"setting_language", "en"}, {"holma_rp_chats", "plain"}})},
    };
    for (const auto& [name, args] : writes) {
        EXPECT_EQ(call(name, args).error(), kLockedWrite) << args;
    }
    EXPECT_EQ(harness_.stored_values(), before);
}

TEST_F(ProtectedStoreTest, KeepsPlainKeysAndMissingRowsWorkingWhileLocked) {
    EXPECT_EQ(*get("setting_language"), Json("de"));
    ASSERT_TRUE(call("save_state", Json{{"key", "setting_language"}, {"value", "en"}}));
    ASSERT_TRUE(
        call("save_state_batch", batch({{"setting_font", "serif"}, {"setting_ui_scale", "1.2"}})));
    EXPECT_EQ(harness_.stored_values().at("setting_language"), "en");
    EXPECT_EQ(harness_.stored_values().at("setting_font"), "serif");
    // This key would be protected, but it has no row. The read answers null before it needs the
    // data key, so the lock does not matter.
    EXPECT_EQ(*get("holma_rp_profiles"), Json(nullptr));
}

TEST_F(ProtectedStoreTest, SealsOnWriteAndOpensOnReadWhileUnlocked) {
    harness_.unlock_directly("format2");
    // The last value already carries the prefix of sealed text. It must be sealed like any other:
    // for it the prefix check alone proves nothing, so the inequality and the read back decide.
    for (const std::string value : {"", "[]", "Grüße", "zanto-sec:v1:looks:sealed"}) {
        ASSERT_TRUE(call("save_state", Json{{"key", "holma_rp_notes"}, {"value", value}}));
        const std::string stored = harness_.stored_values().at("holma_rp_notes");
        EXPECT_TRUE(stored.starts_with("zanto-sec:v1:")) << value;
        EXPECT_NE(stored, value);
        EXPECT_EQ(*get("holma_rp_notes"), Json(value));
    }
    ASSERT_TRUE(
        call("save_state_batch", batch({{"holma_rp_chats", "[2]"}, {"setting_language", "fr"}})));
    EXPECT_TRUE(harness_.stored_values().at("holma_rp_chats").starts_with("zanto-sec:v1:"));
    EXPECT_EQ(harness_.stored_values().at("setting_language"), "fr");
    EXPECT_EQ(*get("holma_rp_chats"), Json("[2]"));
}

TEST_F(ProtectedStoreTest, RefusesToPassAPlainOrMovedValueOffAsOpened) {
    harness_.unlock_directly("format2");
    const std::string sealed_chats = harness_.stored_values().at("holma_rp_chats");
    // Written past the store, which would have sealed both values. One row holds plain text under
    // a protected key, the other a genuine sealed value copied from another key.
    harness_.execute(
        "INSERT INTO app_state VALUES ('holma_rp_plain', 'not sealed'), "
        "('holma_rp_moved', '" +
        sealed_chats + "')");
    EXPECT_EQ(get("holma_rp_plain").error(),
              "Ein geschützter Datenwert liegt unverschlüsselt vor.");
    // Opening takes the row's key into account, so a sealed value does not open under a different
    // key even with the right data key.
    EXPECT_EQ(get("holma_rp_moved").error(),
              "Passwort falsch oder verschlüsselte Daten beschädigt.");
}

TEST_F(ProtectedStoreTest, FailsEveryUseOfAnExistingKeyWhileTheConfigurationIsInvalid) {
    // Both reads of existing rows and writes load the configuration before they look at whether
    // the key is protected, so plain settings fail as well. Only a read that finds no row returns
    // earlier and still answers null.
    harness_.execute("UPDATE security_config SET format_version = 3");
    constexpr const char* kUnsupported =
        "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.";
    EXPECT_EQ(get("setting_language").error(), kUnsupported);
    EXPECT_EQ(call("save_state", Json{{"key", "setting_language"}, {"value", "en"}}).error(),
              kUnsupported);
    EXPECT_EQ(call("save_state_batch", batch({{"setting_font", "serif"}})).error(), kUnsupported);
    EXPECT_EQ(*get("holma_rp_profiles"), Json(nullptr));
}

TEST(UnprotectedStore, StoresValuesThatLookSealedExactlyAsGiven) {
    // Nothing is installed here, so there is no protection configuration and the prefix has no
    // meaning: the value is stored as ordinary text.
    testing::ProtectionHarness harness;
    ASSERT_TRUE(harness.call(
        "save_state", Json{{"key", "holma_rp_chats"}, {"value", "zanto-sec:v1:looks:sealed"}}));
    EXPECT_EQ(harness.stored_values().at("holma_rp_chats"), "zanto-sec:v1:looks:sealed");
}

}  // namespace
}  // namespace zanto::state
