#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::state {
namespace {

using core::Json;

constexpr const char* kUnsupported =
    "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.";

// A store that an earlier protection setup left with its configuration row and a sealed value.
class ProtectedStoreTest : public ::testing::Test {
protected:
    ProtectedStoreTest() {
        auto connection = harness_.open_database();
        EXPECT_TRUE(connection->execute(
            "INSERT INTO security_config (id, format_version, algorithm, salt, iterations, "
            "verifier) VALUES (1, 2, 'AES-256-GCM', 'c2FsdHNhbHRzYWx0c2FsdA', 600000, 'v')"));
        EXPECT_TRUE(connection->execute(
            "INSERT INTO app_state VALUES ('holma_rp_chats', 'zanto-sec:v1:bm9uY2U:Y2lwaGVy'), "
            "('setting_language', 'de')"));
    }

    core::Result<Json> call(const std::string& name, const Json& args) {
        return harness_.call(name, args);
    }

    testing::CommandHarness harness_;
};

TEST_F(ProtectedStoreTest, RefusesEveryReadAndWriteOfAProtectedKey) {
    const std::vector<std::pair<std::string, Json>> refused = {
        {"get_state", Json{{"key", "holma_rp_chats"}}},
        {"save_state", Json{{"key", "holma_rp_chats"}, {"value", "plain text"}}},
        {"save_state", Json{{"key", "holma_rp_new"}, {"value", "plain text"}}},
        {"save_state_batch",
         Json{{"entries", Json::array({Json::array({"setting_language", "en"}),
                                       Json::array({"holma_rp_chats", "plain text"})})}}},
    };
    for (const auto& [name, args] : refused) {
        const auto answer = call(name, args);
        ASSERT_FALSE(answer) << args;
        EXPECT_EQ(answer.error(), kUnsupported) << args;
    }
    auto connection = harness_.open_database();
    auto rows = std::move(connection->prepare("SELECT group_concat(key || '=' || value, ';') FROM "
                                              "(SELECT * FROM app_state ORDER BY key)"))
                    .value();
    ASSERT_TRUE(*rows.step());
    EXPECT_EQ(rows.column_text(0),
              "holma_rp_chats=zanto-sec:v1:bm9uY2U:Y2lwaGVy;setting_language=de");
}

TEST_F(ProtectedStoreTest, KeepsPlainKeysWorking) {
    EXPECT_EQ(*call("get_state", Json{{"key", "setting_language"}}), Json("de"));
    ASSERT_TRUE(call("save_state", Json{{"key", "setting_language"}, {"value", "en"}}));
    EXPECT_EQ(*call("get_state", Json{{"key", "setting_language"}}), Json("en"));
    ASSERT_TRUE(call("save_state_batch",
                     Json{{"entries", Json::array({Json::array({"setting_font", "serif"}),
                                                   Json::array({"setting_ui_scale", "1.2"})})}}));
    EXPECT_EQ(*call("get_state", Json{{"key", "setting_font"}}), Json("serif"));
}

TEST_F(ProtectedStoreTest, AnswersNullForAProtectedKeyWithoutARow) {
    EXPECT_EQ(*call("get_state", Json{{"key", "holma_rp_profiles"}}), Json(nullptr));
}

}  // namespace
}  // namespace zanto::state
