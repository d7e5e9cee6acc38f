#include <string>

#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::state {
namespace {

using core::Json;

Json list(const std::string& key, const Json& ids) {
    return Json{{"key", key}, {"pieces", ids}};
}

Json text(const std::string& key, const std::string& value) {
    return Json{{"key", key}, {"value", value}};
}

class StatePiecesTest : public ::testing::Test {
protected:
    core::Result<Json> save(const Json& entries, const Json& pieces = Json::object()) {
        return harness_.call("save_state_pieces", Json{{"entries", entries}, {"pieces", pieces}});
    }

    Json get(const std::string& key) { return *harness_.call("get_state", Json{{"key", key}}); }

    testing::CommandHarness harness_;
};

TEST_F(StatePiecesTest, JoinsListsAsCompactArraysInTheirOrder) {
    struct Case {
        Json ids;
        std::string stored;
    };
    const Json pieces = {{"a", R"({"id":"a"})"}, {"b", R"({"id":"b","t":"ü,]"})"}, {"c", "[]"}};
    for (const Case& item : {Case{Json::array(), "[]"}, Case{{"a"}, R"([{"id":"a"}])"},
                             Case{{"b", "a", "c"}, R"([{"id":"b","t":"ü,]"},{"id":"a"},[]])"}}) {
        ASSERT_TRUE(save(Json::array({list("chats", item.ids), text("lang", "de")}), pieces));
        EXPECT_EQ(get("chats"), Json(item.stored)) << item.ids.dump();
        EXPECT_EQ(get("lang"), Json("de"));
    }
}

TEST_F(StatePiecesTest, ReusesTheTextsOfTheStoredListsInLaterSaves) {
    ASSERT_TRUE(save(Json::array({list("chats", {"a", "b"})}), {{"a", "1"}, {"b", "2"}}));
    // Only the changed record travels; the unchanged one is still held from the last save.
    ASSERT_TRUE(save(Json::array({list("chats", {"a", "b2"})}), {{"b2", "22"}}));
    EXPECT_EQ(get("chats"), Json("[1,22]"));
    // A save of other keys leaves the stored list's texts in place.
    ASSERT_TRUE(save(Json::array({text("lang", "en")})));
    ASSERT_TRUE(save(Json::array({list("chats", {"b2", "a"})})));
    EXPECT_EQ(get("chats"), Json("[22,1]"));
    // A text no stored list names any more is gone.
    const auto refused = save(Json::array({list("chats", {"b"})}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), kMissingPiece);
}

TEST_F(StatePiecesTest, AFailedWriteStoresNothingAndKeepsEveryTextForTheRetry) {
    ASSERT_TRUE(save(Json::array({list("chats", {"a"}), text("lang", "de")}), {{"a", "1"}}));
    {
        auto connection = harness_.open_database();
        ASSERT_TRUE(connection->execute(
            "CREATE TRIGGER refuse_lang BEFORE INSERT ON app_state WHEN NEW.value = 'xx' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    ASSERT_FALSE(save(Json::array({list("chats", {"a", "b"}), text("lang", "xx")}), {{"b", "2"}}));
    EXPECT_EQ(get("chats"), Json("[1]"));
    EXPECT_EQ(get("lang"), Json("de"));
    ASSERT_TRUE(save(Json::array({list("chats", {"a", "b"}), text("lang", "en")})));
    EXPECT_EQ(get("chats"), Json("[1,2]"));
}

TEST_F(StatePiecesTest, RefusesAMissingTextOrAMalformedEntryBeforeWriting) {
    struct Case {
        Json entries;
        Json pieces;
        std::string error;
    };
    for (const Case& item : {
             Case{Json::array({text("lang", "de"), list("chats", {"nowhere"})}), Json::object(),
                  std::string(kMissingPiece)},
             Case{Json::array({Json{{"key", "lang"}}}), Json::object(),
                  "invalid args `entries` for command `save_state_pieces`: missing field `value`"},
             Case{Json::array({list("chats", {1})}), Json::object(),
                  "invalid args `entries` for command `save_state_pieces`: invalid type: integer "
                  "`1`, expected a string"},
             Case{Json::array(),
                  {{"a", 1}},
                  "invalid args `pieces` for command `save_state_pieces`: invalid type: integer "
                  "`1`, expected a string"},
             Case{Json::array({list("bad key", Json::array())}), Json::object(),
                  "Ein Speicherschlüssel ist ungültig."},
         }) {
        const auto answer = save(item.entries, item.pieces);
        ASSERT_FALSE(answer) << item.entries.dump();
        EXPECT_EQ(answer.error(), item.error);
    }
    EXPECT_EQ(get("lang"), Json(nullptr));
}

}  // namespace
}  // namespace zanto::state
