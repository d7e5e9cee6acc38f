// The envelopes' JSON reader on its own: the grammar it shares with the lore reader, and its own
// rules, a member named twice refused at every level and each string checked as UTF-8.

#include "protection/unique_member_reader.h"

#include <string>

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

// Succeeds when the text is exactly one value with nothing but JSON white space around it, as the
// cases with a second value and a form feed show.
bool reads_whole_text(std::string_view text) {
    UniqueMemberReader reader(text);
    return reader.read_whole_text([&] { return reader.skip_value(); });
}

// Wraps the innermost text in `depth` arrays, so an object placed inside stands at level depth +
// 1.
std::string nested(int depth, std::string_view innermost) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(innermost) +
           std::string(static_cast<std::size_t>(depth), ']');
}

// `name` becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct TextCase {
    const char* name;
    std::string text;
    bool reads;
};

class UniqueMemberReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(UniqueMemberReaderText, ReadsExactlyTheTextsItsRulesAllow) {
    EXPECT_EQ(reads_whole_text(GetParam().text), GetParam().reads);
}

// The byte cases each break UTF-8 differently: C3 28 lacks a continuation byte, C0 AF is an
// overlong '/', and ED A0 80 encodes the surrogate U+D800. The 30-digit number passes because the
// grammar sets no limit on size; read_u32 does that. For the depth limit, 127 arrays around an
// object make 128 levels and are read, while 128 arrays around an empty object make 129 and are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, UniqueMemberReaderText,
    ::testing::Values(
        TextCase{"distinct_members", R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})", true},
        TextCase{"repeated_member", R"({"a":1,"a":1})", false},
        TextCase{"repeated_member_nested_in_array", R"([{"b":{"a":1,"c":2,"a":3}}])", false},
        // Names are compared as the characters they spell, not as they are written.
        TextCase{"repeated_member_written_with_escape", R"({"a":1,"\u0061":2})", false},
        TextCase{"names_differing_in_case", R"({"a":1,"A":2})", true},
        TextCase{"utf8_in_name_and_value", R"({"Grüße":"🌙"})", true},
        TextCase{"invalid_utf8_in_value", "[\"\xC3\x28\"]", false},
        TextCase{"invalid_utf8_in_name", "{\"\xFF\":1}", false},
        TextCase{"cut_utf8_before_escape", "[\"\xC3\\n\"]", false},
        TextCase{"overlong_utf8", "[\"\xC0\xAF\"]", false},
        TextCase{"encoded_surrogate", "[\"\xED\xA0\x80\"]", false},
        TextCase{"surrogate_pair_escape", R"(["\ud83d\ude00"])", true},
        TextCase{"lone_low_surrogate_escape", R"(["\ude00"])", false},
        TextCase{"high_surrogate_without_low", R"(["\ud83d\u0041"])", false},
        TextCase{"control_character", "[\"a\tb\"]", false},
        TextCase{"byte_order_mark", "\xEF\xBB\xBF{}", false},
        TextCase{"json_white_space_around", " \t\r\n{}\r\n\t ", true},
        TextCase{"form_feed_around", "{}\f", false}, TextCase{"second_value", "{} {}", false},
        TextCase{"empty_text", "", false},
        TextCase{"numbers", "[0,-0,1.5e+3,-2E-2,123456789012345678901234567890]", true},
        TextCase{"leading_zero", "[00]", false}, TextCase{"literals", "[true,false,null]", true},
        TextCase{"cut_literal", "[nul]", false},
        TextCase{"depth_128", nested(127, "{\"a\":1}"), true},
        TextCase{"depth_129_innermost_empty", nested(128, "{}"), false}),
    [](const auto& test) { return std::string(test.param.name); });

// An empty `value` means that the number must be refused.
struct NumberCase {
    const char* text;
    std::optional<std::uint32_t> value;
};

TEST(UniqueMemberReader, ReadsAWholeNumberWithin32BitsOnly) {
    // 4294967295 is the largest value that fits, and the next number up is refused. "1.0" and
    // "1e0" equal 1 but are not written as whole numbers, and the quoted "1" is a string.
    const NumberCase cases[] = {
        {"0", 0},           {"-0", 0},     {"4294967295", 4294967295U},
        {"4294967296", {}}, {"-1", {}},    {"1.0", {}},
        {"1e0", {}},        {"\"1\"", {}},
    };
    for (const NumberCase& test : cases) {
        UniqueMemberReader reader(test.text);
        EXPECT_EQ(reader.read_u32(), test.value) << test.text;
    }
}

TEST(UniqueMemberReader, HandsOutAPlainStringAsAViewAndAnEscapedOneDecoded) {
    // Has to outlive `strings`, whose raw views point into it.
    const std::string text = R"(["plain", "caf\u00e9 \"x\""])";
    UniqueMemberReader reader(text);
    std::vector<core::JsonString> strings;
    ASSERT_TRUE(reader.read_whole_text([&] {
        return reader.read_array([&] {
            auto string = reader.read_string();
            if (string) {
                strings.push_back(std::move(*string));
            }
            // A string that cannot be read makes the callback answer false, which ends the array
            // and fails the assertion around it.
            return string.has_value();
        });
    }));
    // Asserted rather than expected, because the lines below index both elements.
    ASSERT_EQ(strings.size(), 2U);
    EXPECT_FALSE(strings[0].decoded);
    // Compares addresses, not characters: the view must begin in the original text, two characters
    // in, behind the bracket and the quote. A copy would fail here.
    EXPECT_EQ(strings[0].raw.data(), text.data() + 2);
    EXPECT_EQ(strings[0].text(), "plain");
    EXPECT_EQ(strings[1].raw, R"(caf\u00e9 \"x\")");
    EXPECT_EQ(strings[1].text(), "caf\xC3\xA9 \"x\"");
}

}  // namespace
}  // namespace zanto::protection
