/*
 * Runs the piece-saving commands through a command harness and reads the stored values back, then
 * checks the two text-cutting functions directly. A save sends entries that name ids together with
 * the texts of the ids not yet held; the joined result is compared byte for byte with what
 * `get_state` answers. Several tests depend on their order of saves, since each stored write
 * decides which texts the next one may name without sending. Refusals are checked by their exact
 * message, and a missing text by `kMissingPiece`.
 */
#include "state/state_pieces.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::state {
namespace {

using core::Json;

// An entry that names records by id. `ids` goes in unchecked, so a test can also pass a malformed
// list such as `[1]`.
Json list(const std::string& key, const Json& ids) {
    return Json{{"key", key}, {"pieces", ids}};
}

Json text(const std::string& key, const std::string& value) {
    return Json{{"key", key}, {"value", value}};
}

class StatePiecesTest : public ::testing::Test {
protected:
    // Returns the result unopened, so a test can assert a refusal as well as a success. With
    // `pieces` left out the save sends no text at all, so it succeeds only if every id it names is
    // already held.
    core::Result<Json> save(const Json& entries, const Json& pieces = Json::object()) {
        return harness_.call("save_state_pieces", Json{{"entries", entries}, {"pieces", pieces}});
    }

    // For reads that are expected to succeed: the result is opened without a check. A key with no
    // row answers a JSON null, which is how a test sees that nothing was written.
    Json get(const std::string& key) { return *harness_.call("get_state", Json{{"key", key}}); }

    Json get_pieces(const std::string& key) {
        return *harness_.call("get_state_pieces", Json{{"key", key}});
    }

    // GoogleTest builds a new fixture object for each test, so each test works through a harness
    // of its own.
    testing::CommandHarness harness_;
};

TEST_F(StatePiecesTest, JoinsListsAsCompactArraysInTheirOrder) {
    struct Case {
        Json ids;
        std::string stored;
    };
    // The texts are chosen to upset a join that looks inside them: "b" has a comma and a closing
    // bracket within a string, and "c" is itself an array. Joining b, a, c must give the three
    // texts unchanged, with one comma between neighbours.
    const Json pieces = {{"a", R"({"id":"a"})"}, {"b", R"({"id":"b","t":"ü,]"})"}, {"c", "[]"}};
    for (const Case& item : {Case{Json::array(), "[]"}, Case{{"a"}, R"([{"id":"a"}])"},
                             Case{{"b", "a", "c"}, R"([{"id":"b","t":"ü,]"},{"id":"a"},[]])"}}) {
        // All three texts are sent again in each round, because the write before it kept only
        // those its own list named. After the empty list, for example, none of them is held.
        ASSERT_TRUE(save(Json::array({list("chats", item.ids), text("lang", "de")}), pieces));
        EXPECT_EQ(get("chats"), Json(item.stored)) << item.ids.dump();
        EXPECT_EQ(get("lang"), Json("de"));
    }
}

// Follows which ids stay held: a and b after the first save, a and b2 after the second, which
// drops b. The text-only save changes nothing for "chats", so the reordering save needs no texts,
// and naming b at the end fails.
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
        // The block gives the connection up before the next save runs. A trigger belongs to the
        // database schema, so it also acts on writes made through other connections.
        auto connection = harness_.open_database();
        ASSERT_TRUE(connection->execute(
            "CREATE TRIGGER refuse_lang BEFORE INSERT ON app_state WHEN NEW.value = 'xx' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    // "chats" stands before "lang", so the refusal comes at the second entry. Reading "[1]"
    // afterwards shows that the list was not stored on its own when the later entry failed.
    ASSERT_FALSE(save(Json::array({list("chats", {"a", "b"}), text("lang", "xx")}), {{"b", "2"}}));
    EXPECT_EQ(get("chats"), Json("[1]"));
    EXPECT_EQ(get("lang"), Json("de"));
    // Sends no texts: "a" is held from the first save and "b" from the failed one. If a failure
    // dropped what it had received, this retry would end in `kMissingPiece`.
    ASSERT_TRUE(save(Json::array({list("chats", {"a", "b"}), text("lang", "en")})));
    EXPECT_EQ(get("chats"), Json("[1,2]"));
}

// The form of a record in `pieces` that names held texts. A whole value uses the same two fields,
// but inside its entry beside `key`, as `profiles` does below.
Json spliced(const Json& parts, const Json& values) {
    return Json{{"parts", parts}, {"values", values}};
}

TEST_F(StatePiecesTest, SplicesHeldTextsIntoRecordsAndValuesAndSendsEachOnce) {
    // The quotes belong to the held text. Splicing inserts the text as it is, so the parts around
    // it end right after the colon and go on with the next comma or bracket.
    const std::string picture = R"("data:image/png;base64,AAAA")";
    // A chat and its checkpoint name the same picture, and so does a profile list value.
    Json chat = spliced({R"({"id":"a","sceneImage":)", R"(,"checkpoints":[{"sceneImage":)", "}]}"},
                        {"pic", "pic"});
    // A value that is not a list of records can name a held text directly. This gives "pic" a
    // second stored user besides the chat.
    Json profiles = {{"key", "chars"}, {"parts", {R"([{"avatar":)", "}]"}}, {"values", {"pic"}}};
    ASSERT_TRUE(
        save(Json::array({list("chats", {"a"}), profiles}), {{"a", chat}, {"pic", picture}}));
    const std::string stored_chat = R"([{"id":"a","sceneImage":)" + picture +
                                    R"(,"checkpoints":[{"sceneImage":)" + picture + "}]}]";
    EXPECT_EQ(get("chats"), Json(stored_chat));
    EXPECT_EQ(get("chars"), Json(R"([{"avatar":)" + picture + "}]"));

    // A changed chat names the held picture without sending it again.
    ASSERT_TRUE(save(Json::array({list("chats", {"a2"})}),
                     {{"a2", spliced({R"({"id":"a2","sceneImage":)", "}"}, {"pic"})}}));
    EXPECT_EQ(get("chats"), Json(R"([{"id":"a2","sceneImage":)" + picture + "}]"));

    // Once no stored value names the picture, it is gone.
    ASSERT_TRUE(save(Json::array({list("chats", {"b"}), text("chars", "[]")}), {{"b", "{}"}}));
    const auto stale = save(Json::array({list("chats", {"a2"})}));
    ASSERT_FALSE(stale);
    EXPECT_EQ(stale.error(), kMissingPiece);
}

TEST_F(StatePiecesTest, HoldsRecordTextsSentAheadUntilAStoredWriteLeavesThemOut) {
    // Sends texts before any write names them. The two arrays are matched by position, one text
    // for each id.
    const auto hold = [this](const Json& ids, const Json& texts) {
        return harness_.call("hold_state_pieces", Json{{"ids", ids}, {"texts", texts}});
    };
    ASSERT_TRUE(hold({"a", "b"}, {R"({"id":"a"})", R"({"id":"b"})"}));
    // The second call adds to what is held and does not replace it: the write below names b from
    // the first call and c from this one.
    ASSERT_TRUE(hold({"c"}, {R"({"id":"c"})"}));
    // The write names what came ahead and sends only what did not.
    ASSERT_TRUE(save(Json::array({list("chats", {"b", "c", "d"})}), {{"d", "4"}}));
    EXPECT_EQ(get("chats"), Json(R"([{"id":"b"},{"id":"c"},4])"));
    // "a" was left out of that write: it is no longer held.
    const auto dropped = save(Json::array({list("chats", {"a"})}));
    ASSERT_FALSE(dropped);
    EXPECT_EQ(dropped.error(), kMissingPiece);

    struct Refused {
        Json ids;
        Json texts;
        std::string error;
    };
    // The first case has one id and two texts, so the count is refused. The second has matching
    // counts, one and one, so it gets as far as the type of the text itself.
    for (const Refused& item : {
             Refused{{"e"},
                     {"1", "2"},
                     "invalid args `texts` for command `hold_state_pieces`: invalid length 2, "
                     "expected one text for each id"},
             Refused{{"e"},
                     {5},
                     "invalid args `texts` for command `hold_state_pieces`: invalid type: "
                     "integer `5`, expected a string"},
         }) {
        const auto refused = hold(item.ids, item.texts);
        ASSERT_FALSE(refused) << item.texts.dump();
        EXPECT_EQ(refused.error(), item.error);
    }
}

TEST_F(StatePiecesTest, SplicesALargeTextSentAheadIntoTheWriteThatNamesIt) {
    const std::string picture = R"("data:image/png;base64,AAAA")";
    // A picture is sent ahead by the same command as a record. Only the write that names the id
    // decides whether the text becomes a list element or is spliced into one.
    ASSERT_TRUE(harness_.call("hold_state_pieces", Json{{"ids", {"pic"}}, {"texts", {picture}}}));
    ASSERT_TRUE(save(Json::array({list("chats", {"a"})}),
                     {{"a", spliced({R"({"id":"a","sceneImage":)", "}"}, {"pic"})}}));
    EXPECT_EQ(get("chats"), Json(R"([{"id":"a","sceneImage":)" + picture + "}]"));
    // Held like a text the write sent itself: a changed chat names it again.
    ASSERT_TRUE(save(Json::array({list("chats", {"a2"})}),
                     {{"a2", spliced({R"({"id":"a2","p":)", "}"}, {"pic"})}}));
    EXPECT_EQ(get("chats"), Json(R"([{"id":"a2","p":)" + picture + "}]"));
}

TEST_F(StatePiecesTest, RefusesAMissingTextOrAMalformedEntryBeforeWriting) {
    struct Case {
        Json entries;
        Json pieces;
        std::string error;
    };
    // Each case breaks one rule. In the first, a valid "lang" entry precedes the missing piece, so
    // writing entry by entry would leave "de" behind. In the pair a and b each names the other;
    // since a spliced text may not name further texts, joining stops there instead of going round.
    // Two parts with no values fail because no values call for exactly one part.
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
             Case{Json::array({list("chats", {"a"})}),
                  {{"a", spliced({"{", "}"}, {"nowhere"})}},
                  std::string(kMissingPiece)},
             // A held text spliced into another must be plain text itself.
             Case{Json::array({list("chats", {"a"})}),
                  {{"a", spliced({"{", "}"}, {"b"})}, {"b", spliced({"x", "y"}, {"a"})}},
                  std::string(kMissingPiece)},
             Case{Json::array(
                      {Json{{"key", "lang"}, {"parts", {"a", "b"}}, {"values", Json::array()}}}),
                  Json::object(),
                  "invalid args `entries` for command `save_state_pieces`: invalid length 2, "
                  "expected one part more than values"},
             Case{Json::array({Json{{"key", "lang"}, {"parts", {"a"}}}}), Json::object(),
                  "invalid args `entries` for command `save_state_pieces`: missing field `values`"},
         }) {
        const auto answer = save(item.entries, item.pieces);
        ASSERT_FALSE(answer) << item.entries.dump();
        EXPECT_EQ(answer.error(), item.error);
    }
    // Checked once after all cases: had any refused save stored its "lang" entry, the value would
    // no longer be null.
    EXPECT_EQ(get("lang"), Json(nullptr));
}

TEST(SplitListElements, FindsTheElementsByTheirStringsAndBracketsAlone) {
    using Elements = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        std::optional<Elements> elements;
    };
    // An empty array gives an empty list, while a text that is not one array gives none, so the
    // two stay distinct. In the long case the brackets and the escaped quote inside the string
    // must not count as structure. The refused texts include a trailing comma, two values without
    // a comma, text after the end, an unclosed string and a bracket closed by the wrong kind.
    for (const Case& item : {
             Case{"[]", Elements{}},
             Case{" [ \n] ", Elements{}},
             Case{"[1]", Elements{"1"}},
             Case{R"([{"a":"],\"[{"},[1,[2]] , "x,y",true,null])",
                  Elements{R"({"a":"],\"[{"})", "[1,[2]]", R"("x,y")", "true", "null"}},
             Case{"", std::nullopt},
             Case{R"({"a":1})", std::nullopt},
             Case{"[1,]", std::nullopt},
             Case{"[1 2]", std::nullopt},
             Case{"[1", std::nullopt},
             Case{"[1]x", std::nullopt},
             Case{R"(["open])", std::nullopt},
             Case{"[{]", std::nullopt},
         }) {
        EXPECT_EQ(split_list_elements(item.text), item.elements) << item.text;
    }
}

TEST_F(StatePiecesTest, AStoredListReadInPiecesIsHeldUnderItsElementIds) {
    // The space before the 2 is deliberate. The plain read must return it, while the elements are
    // held without it, so the later joined list is compact.
    ASSERT_TRUE(harness_.call("save_state", Json{{"key", "chats"}, {"value", R"([{"n":1}, 2])"}}));
    const Json read = get_pieces("chats");
    EXPECT_EQ(read["value"], Json(R"([{"n":1}, 2])"));
    ASSERT_TRUE(read["pieces"].is_array());
    ASSERT_EQ(read["pieces"].size(), 2U);
    // A later save names the held records instead of sending them, and stores them as they were.
    const Json first = read["pieces"][0];
    // Only the text for "new" is sent. The element 2 is not named, so this write also lets go of
    // its id.
    ASSERT_TRUE(save(Json::array({list("chats", Json::array({first, "new"}))}), {{"new", "3"}}));
    EXPECT_EQ(get("chats"), Json(R"([{"n":1},3])"));

    // A second read gives new ids: an id always names the text it was read with.
    ASSERT_TRUE(get_pieces("chats")["pieces"].is_array());
    const auto stale = save(Json::array({list("chats", Json::array({first}))}));
    ASSERT_FALSE(stale);
    EXPECT_EQ(stale.error(), kMissingPiece);

    ASSERT_TRUE(harness_.call("save_state", Json{{"key", "lang"}, {"value", "de"}}));
    // Compares the whole object: for a value that is not an array, or a row that does not exist,
    // the answer has these two fields and no others. A null `value` tells the missing row from the
    // plain text.
    EXPECT_EQ(get_pieces("lang"), (Json{{"value", "de"}, {"pieces", nullptr}}));
    EXPECT_EQ(get_pieces("absent"), (Json{{"value", nullptr}, {"pieces", nullptr}}));
}

TEST_F(StatePiecesTest, AStoredListReadInPiecesSaysWhichElementsStandAsThePageWritesThem) {
    // In a raw string the escape in the last element stays six characters, so the stored text
    // really holds a backslash.
    const std::string text = R"([{"n":1},{"n": 2}, "é",1.50,{"a":"\u00e9"}])";
    ASSERT_TRUE(harness_.call("save_state", Json{{"key", "chats"}, {"value", text}}));
    // `{"n":1}` has 7 units, and "é" with its quotes has 3, though it takes 4 bytes in UTF-8. The
    // others get null because compact writing would change them: the space after the colon goes,
    // 1.50 becomes 1.5 and the escape becomes the letter.
    EXPECT_EQ(get_pieces("chats")["writtenLengths"],
              Json::array({7, nullptr, 3, nullptr, nullptr}));
}

TEST(CutLargeTexts, CutsStringValuesAsLongAsThePageCountsThem) {
    const auto repeat = [](std::string_view unit, std::size_t times) {
        std::string text;
        for (std::size_t index = 0; index < times; ++index) {
            text += unit;
        }
        return text;
    };
    struct Case {
        std::string name;
        std::string string;  // a JSON string's text between its quotes
        bool cut;
    };
    // The limit of 65,536 is met in UTF-16 units, not bytes. 32,768 two-byte letters fill 65,536
    // bytes but only 32,768 units, so they stay; as many four-byte characters count two units each
    // and are cut. An escape counts as the one unit it stands for, whether written with two
    // characters or six.
    const std::vector<Case> cases = {
        {"one unit short", repeat("a", kLargeTextChars - 1), false},
        {"at the length", repeat("a", kLargeTextChars), true},
        {"two bytes, one unit", repeat("\xC3\xA9", kLargeTextChars / 2), false},
        {"four bytes, two units", repeat("\xF0\x9F\x98\x80", kLargeTextChars / 2), true},
        {"escapes, one unit each", repeat(R"(\n)", kLargeTextChars - 1) + R"(\u00e9)", true},
        {"escaped quotes inside", repeat(R"(\")", kLargeTextChars), true},
    };
    for (const Case& item : cases) {
        const std::string token = "\"" + item.string + "\"";
        // The views in `large_texts` point into this string, so it has to outlive `cut`.
        const std::string element = R"({"id":"a","v":)" + token + R"(,"w":[1]})";
        const CutText cut = cut_large_texts(element);
        if (item.cut) {
            // The cut takes the quotes along, so the held text is a complete JSON string and the
            // parts can be joined around it again.
            EXPECT_EQ(cut.parts, (std::vector<std::string>{R"({"id":"a","v":)", R"(,"w":[1]})"}))
                << item.name;
            EXPECT_EQ(cut.large_texts, std::vector<std::string_view>{token}) << item.name;
        } else {
            EXPECT_EQ(cut.parts, std::vector<std::string>{element}) << item.name;
            EXPECT_TRUE(cut.large_texts.empty()) << item.name;
        }
    }
    // A member name is never cut, however long.
    const std::string named = "{\"" + repeat("n", kLargeTextChars) + "\":1}";
    EXPECT_EQ(cut_large_texts(named).parts, std::vector<std::string>{named});
}

TEST_F(StatePiecesTest, AStoredListReadInPiecesHoldsItsLargeTextsApart) {
    // 65,536 letters plus the prefix put the string above the limit, so reading the list holds it
    // apart from its record.
    const std::string picture =
        "\"data:image/png;base64," + std::string(kLargeTextChars, 'A') + "\"";
    const std::string stored = R"([{"id":"a"},{"id":"b","sceneImage":)" + picture +
                               R"(,"checkpoints":[{"sceneImage":)" + picture + "}]}]";
    ASSERT_TRUE(harness_.call("save_state", Json{{"key", "chats"}, {"value", stored}}));
    const Json read = get_pieces("chats");
    ASSERT_EQ(read["pieces"].size(), 2U);
    const Json held = read["largeTexts"];
    ASSERT_EQ(held.size(), 1U);
    // The map is keyed by element index written as a string. Element 0 has no large text and so no
    // entry; element 1 names the picture twice and gets one id for each place, even though the
    // texts are equal.
    ASSERT_EQ(held["1"].size(), 2U);

    // Unchanged, the records store as they were read.
    ASSERT_TRUE(save(Json::array({list("chats", read["pieces"])})));
    EXPECT_EQ(get("chats"), Json(stored));
    // A changed record names the held pictures instead of sending them.
    Json changed = {
        {"parts", {R"({"id":"b2","sceneImage":)", R"(,"checkpoints":[{"sceneImage":)", "}]}"}},
        {"values", held["1"]}};
    ASSERT_TRUE(save(Json::array({list("chats", Json::array({"b2"}))}), {{"b2", changed}}));
    EXPECT_EQ(get("chats"), Json(R"([{"id":"b2","sceneImage":)" + picture +
                                 R"(,"checkpoints":[{"sceneImage":)" + picture + "}]}]"));
}

}  // namespace
}  // namespace zanto::state
