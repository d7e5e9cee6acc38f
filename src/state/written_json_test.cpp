/*
 * Checks written_length against tables of texts: which it accepts and with what length, where the
 * nesting limit falls, and which it refuses. Each test walks its table in one loop, and since
 * EXPECT_EQ does not stop a test, a failing row leaves the later rows still checked. Two helpers
 * build the deeply nested texts.
 */
#include "state/written_json.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zanto::state {
namespace {

// The expected lengths are UTF-16 units, not bytes: ["é","😀","–"] has 12 units outside the emoji
// and 2 for it, 14 in all, where UTF-8 takes 19 bytes.
TEST(WrittenLength, CountsTheTextsThePageWritesAsThePageCountsThem) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    for (const Case& item : {
             Case{R"({"a":1,"b":[true,false,null,{}],"c":"x y","":[]})", 48},
             Case{R"(["é","😀","–"])", 14},
             Case{R"("\"\\\b\f\n\r\t\u0000\u001f")", 28},
             Case{"\"\x7f\xe2\x80\xa8\"", 4},
             Case{"[0,-0.5,0.000001,123456789012345,-12.25,1000,0.1]", 49},
             Case{R"({"__proto__":{"x1":"1"}})", 24},
             Case{"{\"ä\":\"😀\"}", 10},
             Case{"\"€\"", 3},
             // Control characters without a short form are written as \u00xx.
             Case{R"("\u000b\u000e\u001e")", 20},
             Case{"[-0.000001,99999999999999.9,-123456789012345,1.5]", 49},
             // Names are told apart within their own object only.
             Case{R"({"a\nb":1,"1a":2,"-1":3,"":4,"b":{"a":5}})", 41},
         }) {
        // The result is an optional, so a refused text compares unequal to the number and fails
        // its row too.
        EXPECT_EQ(written_length(item.text), item.units) << item.text;
    }
}

// The levels are the arrays around the innermost text: 2 levels around 1 give [[1]].
std::string nested_arrays(std::size_t levels, std::string_view innermost) {
    return std::string(levels, '[') + std::string(innermost) + std::string(levels, ']');
}

// Each level adds six bytes, five before the innermost text and one after: 2 levels around {} give
// {"a":{"a":{}}}.
std::string nested_objects(std::size_t levels, std::string_view innermost) {
    std::string text;
    for (std::size_t level = 0; level < levels; ++level) {
        text += R"({"a":)";
    }
    return text + std::string(innermost) + std::string(levels, '}');
}

// The limit counts the containers around a value, not those opened. An empty array within 256
// others is the 257th opened and still passes, as it holds no value; a 1 in its place inside that
// 257th array would lie too deep.
TEST(WrittenLength, FollowsAValueWithinAtMost256Containers) {
    struct Case {
        std::string text;
        bool within_limit;
    };
    for (const Case& item : {
             Case{nested_arrays(256, "1"), true},
             Case{nested_arrays(256, "[]"), true},
             Case{nested_objects(256, "{}"), true},
             Case{nested_arrays(257, "1"), false},
             Case{nested_arrays(257, "[]"), false},
             Case{nested_objects(256, R"({"a":1})"), false},
         }) {
        // These texts are ASCII, so size() in bytes equals the count in UTF-16 units: 513 for 256
        // arrays around 1.
        EXPECT_EQ(written_length(item.text),
                  item.within_limit ? std::optional<std::size_t>(item.text.size()) : std::nullopt)
            << item.text.size();
    }
}

TEST(WrittenLength, RefusesWhatThePageWouldWriteOtherwiseOrCannotBeSureOf) {
    // The innermost of these 300 arrays is empty but lies within 299 others, past the 256 allowed.
    const std::string deep = nested_arrays(300, "");
    // Some rows are valid JSON that would be written otherwise, such as 1.0 as 1. Others are
    // refused for want of certainty, such as 1234567890.123456, whose 16 digits are one more than
    // the 15 accepted. The rest are not valid JSON or not valid UTF-8.
    for (const std::string& text : {
             std::string(R"({"a": 1})"),
             std::string(" 1"),
             std::string("[1]\n"),
             std::string("[1 ,2]"),
             std::string("[ 1]"),
             std::string("[1,\r2]"),
             std::string(R"({"a" :1})"),
             std::string("\t[]"),
             std::string("{ }"),
             std::string("[ ]"),
             std::string("\xef\xbb\xbf[]"),
             std::string(R"("\/")"),
             std::string(R"("\u00e9")"),
             std::string(R"("\u00E9")"),
             std::string(R"("\u20ac")"),
             std::string(R"("\ud800")"),
             std::string(R"({"\/":1})"),
             std::string(R"({"\u0061":1})"),
             std::string(R"("\u001F")"),
             std::string(R"("\u007f")"),
             std::string(R"("\u000a")"),
             std::string(R"("\ud83d\ude00")"),
             std::string(R"("\x")"),
             std::string("1.0"),
             std::string("1e2"),
             std::string("1E2"),
             std::string("1.5e-3"),
             std::string("1e+2"),
             std::string("-0"),
             std::string("[-0]"),
             std::string("-0.0"),
             std::string("0.10"),
             std::string("-01"),
             std::string("1."),
             std::string(".5"),
             std::string("+1"),
             std::string("-0.0000001"),
             std::string("1234567890.123456"),
             std::string("01"),
             std::string("-"),
             std::string("0.0000001"),
             std::string("1234567890123456"),
             std::string("0.1234567890123456"),
             std::string(R"({"a":1,"a":2})"),
             std::string(R"({"1":2})"),
             std::string(R"({"01":2})"),
             std::string(R"({"a\n":1,"a\n":2})"),
             std::string("{\"\xff\":1}"),
             std::string("\"\xc3\""),
             std::string("\"\xed\xa0\x80\""),
             std::string("\"\xc0\xaf\""),
             std::string("\"a\tb\""),
             std::string("[1,]"),
             std::string(R"(["open)"),
             std::string("{\"a\"}"),
             std::string("tru"),
             std::string(""),
             deep,
         }) {
        EXPECT_EQ(written_length(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zanto::state
