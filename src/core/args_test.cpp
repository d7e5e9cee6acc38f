/*
 * Checks how command arguments are read from JSON text: the wording of each refusal, the
 * difference between decoding a member and taking it, and the refusal of repeated names. The case
 * tables feed parameterized tests, which parse the text with read, wrap it in Args under a command
 * name and compare the whole error text. The last tests use ParsedJson directly, to replace a
 * member and to parse text that comes in parts. Args only refers to the ParsedJson, so each test
 * keeps that in a local variable for as long as it reads.
 */
#include "core/args.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

// The arguments as a host reads them from the page's text.
ParsedJson read(const char* text) {
    // The text must be valid JSON, since a failed parse has no value to move out. A repeated name
    // does not fail here; it is told when the member is read.
    return std::move(parse_json(text)).value();
}

struct StringArgCase {
    const char* args;
    const char* error;
};

class StringArgTest : public ::testing::TestWithParam<StringArgCase> {};

// Reads through Args::string, so a wrong type is refused by the decoder and a missing key already
// by the lookup; both reasons get the same prefix with the key and the command.
TEST_P(StringArgTest, NamesTheKeyTheCommandAndTheReason) {
    ParsedJson arguments = read(GetParam().args);
    const auto value = Args("save_state", arguments).string("key");
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error(), GetParam().error);
}

// Names are compared exactly, so Key in place of key gives the same error as an empty object. For
// numbers and booleans the reason shows the value itself; for null, sequences and maps it gives
// only the kind.
INSTANTIATE_TEST_SUITE_P(
    Refused, StringArgTest,
    ::testing::Values(
        StringArgCase{R"({})",
                      "invalid args `key` for command `save_state`: command save_state missing "
                      "required key key"},
        StringArgCase{R"({"Key":"a"})",
                      "invalid args `key` for command `save_state`: command save_state missing "
                      "required key key"},
        StringArgCase{R"({"key":5})",
                      "invalid args `key` for command `save_state`: invalid type: integer `5`, "
                      "expected a string"},
        StringArgCase{R"({"key":-1.5})",
                      "invalid args `key` for command `save_state`: invalid type: floating point "
                      "`-1.5`, expected a string"},
        StringArgCase{R"({"key":null})",
                      "invalid args `key` for command `save_state`: invalid type: null, expected "
                      "a string"},
        StringArgCase{R"({"key":true})",
                      "invalid args `key` for command `save_state`: invalid type: boolean `true`, "
                      "expected a string"},
        StringArgCase{R"({"key":["a"]})",
                      "invalid args `key` for command `save_state`: invalid type: sequence, "
                      "expected a string"},
        StringArgCase{R"({"key":{"a":1}})",
                      "invalid args `key` for command `save_state`: invalid type: map, expected a "
                      "string"}));

TEST(Args, ReadsAStringMemberAndIgnoresOthers) {
    ParsedJson arguments = read(R"({"other":1,"key":"ä \"x\""})");
    const auto value = Args("get_state", arguments).string("key");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, "ä \"x\"");
}

// The three reads cover the three ways take can end: the decoder succeeds, the key is missing, or
// the decoder refuses the value.
TEST(Args, TakesAMembersTextOutOfTheArgumentsAndNamesTheKeyInItsError) {
    ParsedJson arguments = read(R"({"texts":["Mühle am Fluss"],"password":"x"})");
    Args args("decrypt_database_backup", arguments);
    // The parameter is Json& and not const Json&, which is what allows the text to be moved out.
    // The reason given for a wrong shape is bare, because take adds the key and the command.
    const auto take_first = [](Json& texts) -> Result<std::string> {
        if (!texts.is_array() || texts.empty()) {
            return fail("expected one text");
        }
        // get_ref refers to the string stored inside the array, so the move empties that element
        // and no copy of the text is made.
        return std::move(texts.front().get_ref<std::string&>());
    };
    const auto taken = args.take("texts", take_first);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, "Mühle am Fluss");
    // The text left the arguments rather than being copied out of them.
    EXPECT_EQ(arguments.value()["texts"][0], "");
    const auto missing = args.take("other", take_first);
    EXPECT_EQ(missing ? "" : missing.error(),
              "invalid args `other` for command `decrypt_database_backup`: command "
              "decrypt_database_backup missing required key other");
    // The password is a string and not an array, so the lookup succeeds and the error text ends
    // with the decoder's own reason.
    const auto refused = args.take("password", take_first);
    EXPECT_EQ(refused ? "" : refused.error(),
              "invalid args `password` for command `decrypt_database_backup`: expected one text");
}

struct RepeatCase {
    const char* command;
    const char* args;
    const char* key;
    // Empty when the read succeeds.
    const char* error;
};

class RepeatedMemberTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedMemberTest, RefusesTheArgumentWhoseTextRepeatsAMember) {
    ParsedJson arguments = read(GetParam().args);
    // This decoder accepts every value and returns a copy, so an error can only come from the
    // lookup and its check for repeats.
    const auto value =
        Args(GetParam().command, arguments)
            .decode(GetParam().key, [](const Json& json) -> Result<Json> { return json; });
    // A successful read counts as the empty text, which is what the cases without an error expect.
    EXPECT_EQ(value ? "" : value.error(), GetParam().error);
}

// A repeat is refused at any depth below the argument that is read: the second case finds x twice
// in an object that lies in an array inside entries. The third case repeats the key itself among
// the arguments, and reading that key is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RepeatedMemberTest,
    ::testing::Values(
        RepeatCase{"save_state_batch", R"({"entries":[{"key":"a","key":"b","value":"1"}]})",
                   "entries",
                   "invalid args `entries` for command `save_state_batch`: duplicate field "
                   "`key`"},
        RepeatCase{"save_state_batch",
                   R"({"entries":[["a","1"],{"key":"b","value":"2"},[{"x":1,"x":2}]]})", "entries",
                   "invalid args `entries` for command `save_state_batch`: duplicate field `x`"},
        RepeatCase{"get_state", R"({"other":{"x":[{"y":1}]},"key":"a","key":"b"})", "key",
                   "invalid args `key` for command `get_state`: duplicate field `key`"},
        RepeatCase{"set_options", R"({"options":{"outer":[{"inner":{"x":1,"x":2}}]}})", "options",
                   "invalid args `options` for command `set_options`: duplicate field `x`"},
        // The first repeat in the text is told, not the first name of the object.
        RepeatCase{"set_options", R"({"options":{"a":1,"b":1,"b":2,"a":2},"x":{"c":1,"c":2}})",
                   "options",
                   "invalid args `options` for command `set_options`: duplicate field `b`"},
        // Names may recur in sibling objects and at other depths.
        RepeatCase{
            "save_state_batch",
            R"({"entries":[{"key":"a","value":"1"},{"key":"a","value":"1"}],"key":{"key":{"key":1}}})",
            "entries", ""},
        RepeatCase{"save_state_batch",
                   R"({"entries":[{"key":"a","value":"1"}],"key":{"key":{"key":1}}})", "key", ""},
        // A repeat elsewhere concerns only the handlers that read it.
        RepeatCase{"get_state", R"({"other":{"x":[{"y":1,"y":2}]},"key":"a","more":1,"more":2})",
                   "key", ""}));

TEST(ParsedJson, SetsAMemberInPlaceOfTheTextsOwn) {
    auto parsed = parse_json(std::string_view(R"({"ids":["a"],"texts":{"x":1,"x":2},"o":[1,1]})"));
    ASSERT_TRUE(parsed);
    const ParsedJson set = std::move(*parsed).with_member("texts", Json::array({"{}"}));
    // The members beside texts keep their values, and texts holds the new array in place of the
    // object with the two x members.
    EXPECT_EQ(set.value(), Json::parse(R"({"ids":["a"],"texts":["{}"],"o":[1,1]})"));
    // The repeat stood in the text that was replaced.
    EXPECT_EQ(set.repeat_within("texts"), std::nullopt);
    // Here the text has no texts member, so with_member adds one, and the repeat of y inside ids
    // must still be told afterwards.
    auto repeating = parse_json(std::string_view(R"({"ids":{"y":1,"y":2}})"));
    ASSERT_TRUE(repeating);
    EXPECT_EQ(std::move(*repeating).with_member("texts", Json::array()).repeat_within("ids"), "y");
}

TEST(ParsedJson, ReadsTextInPartsAsTheWholeText) {
    // The texts place two-byte and longer characters, escaped quotes, a surrogate pair written as
    // escapes and a repeated name where a cut can fall.
    const std::string texts[] = {
        R"({"key":"a","value":"1"})",
        R"({"text":"Mühle, Tor \"auf\"\n","n":[1,-2,3.5]})",
        R"({"emoji":"🌫️ Nebel","escaped":"\ud83c\udf2b"})",
        R"({"entries":[{"key":"a","key":"b"}]})",
    };
    for (const std::string& text : texts) {
        const auto whole = parse_json(std::string_view(text));
        ASSERT_TRUE(whole) << text;
        // Every pair of cuts, inside characters and escapes too, and with empty parts.
        for (std::size_t first = 0; first <= text.size(); ++first) {
            for (std::size_t second = first; second <= text.size(); ++second) {
                // The two cuts give three parts. With first at 0 and second at the end of the
                // text, the outer parts are empty and the middle one holds everything.
                const auto parted = parse_json(std::deque<std::string>{
                    text.substr(0, first), text.substr(first, second - first),
                    text.substr(second)});
                ASSERT_TRUE(parted) << text << " cut at " << first << ", " << second;
                EXPECT_EQ(parted->value(), whole->value());
                // The repeat has to survive the cuts as well: in the last text, key stands twice
                // in one object inside entries.
                EXPECT_EQ(parted->repeat_within("entries"), whole->repeat_within("entries"));
            }
        }
    }
    // Parts that add up to nothing, to an object that is never closed, or to an object with more
    // text behind it must fail as a whole, even where the beginning alone would parse.
    for (const auto& broken : {std::deque<std::string>{}, std::deque<std::string>{"", ""},
                               std::deque<std::string>{"{\"key\":", "\"a\""},
                               std::deque<std::string>{"{\"key\":\"a\"}", " x"}}) {
        EXPECT_FALSE(parse_json(broken));
    }
}

}  // namespace
}  // namespace zanto::core
