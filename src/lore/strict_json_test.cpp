/*
 * Pins down what parse_strict_json accepts and what the helpers for LoreJson answer. One
 * parameterised suite asks only whether a text is accepted, another how the spelling of a number
 * decides the integer checks, and the remaining tests compare decoded values, member lookups and
 * the written form. The values come from the real reader and not from hand-built JSON, so the
 * helpers meet the number kinds that the reader produces.
 */
#include "lore/strict_json.h"

#include <string>

#include <gtest/gtest.h>

namespace zanto::lore {
namespace {

// Depth 2 gives `[[]]`. The innermost array is empty, so the depth equals the number of opening
// brackets.
std::string nested_arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

struct ParseCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    bool parses;
};

class StrictJsonParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrictJsonParse, AcceptsExactlyOneValueWithinTheDepthLimit) {
    EXPECT_EQ(parse_strict_json(GetParam().text).has_value(), GetParam().parses);
}

// The rows depth_128 and depth_129 stand on either side of the limit. The byte-order mark and the
// no-break space are well-formed UTF-8 and fail on the grammar, while C3 28 fails earlier, in the
// UTF-8 check, because 28 cannot continue C3. In leading_zero the reader takes `0` as the number
// and then fails on the `1`, where a comma or bracket is due.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictJsonParse,
    ::testing::Values(
        ParseCase{"object", R"({"a":1})", true},
        ParseCase{"json_blanks_around", " \t\r\n{\"a\":1}\n ", true},
        ParseCase{"scalar", "7", true}, ParseCase{"trailing_value", R"({"a":1} {})", false},
        ParseCase{"trailing_text", R"({"a":1}x)", false}, ParseCase{"empty", "", false},
        ParseCase{"byte_order_mark", "\xEF\xBB\xBF{}", false},
        // No-break space is Unicode white space, not JSON white space.
        ParseCase{"unicode_blank_around", "\xC2\xA0{}", false},
        ParseCase{"depth_128", nested_arrays(128), true},
        ParseCase{"depth_129", nested_arrays(129), false},
        ParseCase{"invalid_utf8_in_string", "\"\xC3\x28\"", false},
        ParseCase{"empty_containers", R"({"a":[],"b":{},"c":[{}]})", true},
        ParseCase{"literals", "[true,false,null]", true}, ParseCase{"cut_literal", "[tru]", false},
        ParseCase{"trailing_comma_array", "[1,]", false},
        ParseCase{"trailing_comma_object", R"({"a":1,})", false},
        ParseCase{"missing_colon", R"({"a" 1})", false},
        ParseCase{"name_not_string", "{a:1}", false},
        ParseCase{"unclosed_string", R"(["abc)", false},
        ParseCase{"raw_line_break_in_string", "[\"a\nb\"]", false},
        ParseCase{"unknown_escape", R"(["\x"])", false},
        ParseCase{"short_unicode_escape", R"(["\u12"])", false},
        ParseCase{"numbers", "[0,-0,12,-3.5e+2,1E-2,0.5]", true},
        ParseCase{"leading_zero", "[01]", false}, ParseCase{"plus_sign", "[+1]", false},
        ParseCase{"bare_fraction", "[.5]", false}, ParseCase{"empty_fraction", "[1.]", false},
        ParseCase{"empty_exponent", "[1e]", false}, ParseCase{"lone_minus", "[-]", false},
        ParseCase{"lone_surrogate", R"("\ud800")", false}),
    [](const auto& test) { return std::string(test.param.name); });

// A string's plain characters are scanned eight bytes at a time: an escape, the closing quote
// or a control character at any place of a block ends the run there.
TEST(StrictJsonStrings, EveryPlaceInABlockEndsThePlainRun) {
    // The special character sits at offsets 0 to 16, so the plain run before it is tested empty
    // and at each length up to 16. `after` fills up to 17 plain characters in all and shows that
    // reading resumes behind the escape.
    for (std::size_t place = 0; place < 17; ++place) {
        const std::string before(place, 'a');
        const std::string after(17 - place, 'b');
        const auto escaped = parse_strict_json("\"" + before + "\\\"" + after + "\"");
        ASSERT_TRUE(escaped.has_value()) << place;
        EXPECT_EQ(escaped->get<std::string>(), before + "\"" + after) << place;
        const auto closed = parse_strict_json("[\"" + before + "\"]");
        ASSERT_TRUE(closed.has_value()) << place;
        EXPECT_EQ((*closed)[0].get<std::string>(), before) << place;
        // 0x1F is the highest byte refused as a control character; the next one, 0x20, is the
        // space and allowed.
        EXPECT_FALSE(parse_strict_json("\"" + before + "\x1F" + after + "\"").has_value()) << place;
    }
}

// Depth 2 gives `{"a":{"a":1}}`. The number in the middle does not count as a level.
std::string nested_objects(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += "{\"a\":";
    }
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text;
}

TEST(StrictJson, CountsObjectsTowardsTheDepthLimit) {
    EXPECT_TRUE(parse_strict_json(nested_objects(128)).has_value());
    EXPECT_FALSE(parse_strict_json(nested_objects(129)).has_value());
}

TEST(StrictJson, DecodesEscapesAndSurrogatePairs) {
    const auto value = parse_strict_json(R"(["\u00e4\ud83c\udf19\"\\\/\b\f\n\r\t"])");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)[0], "ä\xF0\x9F\x8C\x99\"\\/\b\f\n\r\t");
    EXPECT_FALSE(parse_strict_json(R"(["\udf19"])"));
    EXPECT_FALSE(parse_strict_json(R"(["\ud83c x"])"));
}

TEST(StrictJson, KeepsIntegersThatFitAsIntegers) {
    // The largest unsigned and the smallest signed 64-bit integer, then a number that is stored as
    // a double because of its exponent, although its value is the whole number 100.
    const auto value = parse_strict_json("[18446744073709551615,-9223372036854775808,1e2]");
    ASSERT_TRUE(value);
    EXPECT_TRUE((*value)[0].is_number_unsigned());
    // is_number_integer is true of unsigned values as well, so this tells an integer from a double
    // and says nothing about the sign.
    EXPECT_TRUE((*value)[1].is_number_integer());
    EXPECT_TRUE((*value)[2].is_number_float());
}

TEST(StrictJson, ARepeatedMemberKeepsItsLastValue) {
    const auto value = parse_strict_json(R"({"format":"x","format":"zanto-lore-entry"})");
    ASSERT_TRUE(value);
    EXPECT_TRUE(is_string(member_of(*value, "format"), "zanto-lore-entry"));
}

struct RuleCase {
    const char* text;
    bool integer_one;
    bool positive_integer;
};

class StrictJsonNumbers : public ::testing::TestWithParam<RuleCase> {};

TEST_P(StrictJsonNumbers, IntegersAreThoseWrittenAsIntegers) {
    // The text goes in as it stands, so each row must be a JSON value of its own; `"1"` brings its
    // quotes along and is a string.
    const auto value = parse_strict_json(std::string(R"({"n":)") + GetParam().text + "}");
    ASSERT_TRUE(value);
    const LoreJson* number = member_of(*value, "n");
    EXPECT_EQ(is_integer_one(number), GetParam().integer_one);
    EXPECT_EQ(is_positive_integer(number), GetParam().positive_integer);
}

INSTANTIATE_TEST_SUITE_P(
    Lexemes, StrictJsonNumbers,
    ::testing::Values(RuleCase{"1", true, true}, RuleCase{"3", false, true},
                      RuleCase{"1.0", false, false}, RuleCase{"1e0", false, false},
                      RuleCase{"2.5", false, false}, RuleCase{"\"1\"", false, false},
                      RuleCase{"0", false, false}, RuleCase{"-1", false, false},
                      RuleCase{"true", false, false}));

TEST(StrictJson, MembersExistOnlyInObjects) {
    // The member does exist, but in an element of the array, and member_of does not search
    // elements.
    const auto array = parse_strict_json(R"([{"format":"zanto-lore-entry"}])");
    ASSERT_TRUE(array);
    EXPECT_EQ(member_of(*array, "format"), nullptr);
    EXPECT_TRUE(is_absent_or_null(member_of(*array, "format")));
    EXPECT_EQ(string_or_empty(member_of(*array, "format")), "");
}

TEST(StrictJson, TrueIsOnlyTheLiteral) {
    const auto value = parse_strict_json(R"({"a":true,"b":"true","c":1,"d":null})");
    ASSERT_TRUE(value);
    EXPECT_TRUE(is_true(member_of(*value, "a")));
    EXPECT_FALSE(is_true(member_of(*value, "b")));
    EXPECT_FALSE(is_true(member_of(*value, "c")));
    EXPECT_TRUE(is_absent_or_null(member_of(*value, "d")));
    EXPECT_FALSE(is_absent_or_null(member_of(*value, "c")));
}

TEST(StrictJson, WritesCompactlyWithMembersInByteOrder) {
    const auto value = parse_strict_json(
        "{ \"z\": 1, \"display_name\": \"Lé\\u00e4ser \\\"\\n\\u0001/\", \"B\": [ {\"b\":2, "
        "\"a\":1} ], \"\xC3\xA4\": true, \"a\": null }");
    ASSERT_TRUE(value);
    EXPECT_EQ(write_compact_sorted(*value),
              "{\"B\":[{\"a\":1,\"b\":2}],\"a\":null,\"display_name\":\"Léäser "
              "\\\"\\n\\u0001/\",\"z\":1,\"\xC3\xA4\":true}");
}

}  // namespace
}  // namespace zanto::lore
